/*
 * Makes WinAmpPath from a picked folder.
 */
#include "ui/browse_folder.h"

std::string PickedFolderToWinAmpPath(const std::string& picked) {
  return picked.size() == 3 ? picked : picked + "\\";
}

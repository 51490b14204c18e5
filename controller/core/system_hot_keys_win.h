// The system hotkeys of the main window (RegisterHotKey), registered for the user's input
// choices and given back when the choices change or the program ends.
#pragma once
#include <windows.h>

#include <vector>

#include "actions/input_map.h"

class RegisteredHotKeys {
 public:
  explicit RegisteredHotKeys(HWND window) : window_(window) {}
  ~RegisteredHotKeys() { UnregisterAll(); }
  RegisteredHotKeys(const RegisteredHotKeys&) = delete;
  RegisteredHotKeys& operator=(const RegisteredHotKeys&) = delete;

  // Gives back what was registered, registers `keys` and returns those the system refused
  // (another program holds the combination), in the order given.
  std::vector<SystemHotKey> Register(const std::vector<SystemHotKey>& keys);
  void UnregisterAll();

 private:
  HWND window_;
  std::vector<int> registered_;
};

#include "core/system_hot_keys_win.h"

std::vector<SystemHotKey> RegisteredHotKeys::Register(const std::vector<SystemHotKey>& keys) {
  UnregisterAll();
  std::vector<SystemHotKey> refused;
  for (const SystemHotKey& key : keys) {
    // No MOD_NOREPEAT: a held key repeats its action as with the hook (the volume keeps moving),
    // and the systems before Windows 7 refuse the flag.
    if (RegisterHotKey(window_, key.id, key.modifiers, key.virtualKey))
      registered_.push_back(key.id);
    else
      refused.push_back(key);
  }
  return refused;
}

void RegisteredHotKeys::UnregisterAll() {
  for (int id : registered_) UnregisterHotKey(window_, id);
  registered_.clear();
}

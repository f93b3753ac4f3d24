// The name a student's planning file carries: "<Nachname>_<Vorname>.abi", the
// name teacher mode reads the student's names back from. Desktop and page
// propose it when saving; the save dialogs themselves are the platforms'.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/zustand.h"

namespace kl {

// "<Nachname>_<Vorname>.abi" of the planning, made safe as a file name (no
// directory parts, no hidden file); none while both names are empty.
std::optional<std::string> SchuelerDateiname(const LaufbahnZustand& z);

// The path on disk for a path the platform's dialogs give as UTF-8 text. A
// name stored in Windows-1252 (files and folders from the school's Windows
// share, a USB stick written there) has no such text, so the dialogs can only
// give the name as it reads: each part that is not on disk with its UTF-8
// bytes is looked up among its folder's entries by that reading. Parts that
// match nothing, or more than one entry, stay as given.
std::filesystem::path PfadAufDemDatentraeger(std::string_view utf8);

}  // namespace kl

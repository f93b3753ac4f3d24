// Writing a whole file so that a reader never sees a half-written one, and
// reading small side files (the student list) without ever blocking on
// something that is not a regular file.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kl {

// The reason of a failed system call in German for the causes a teacher meets
// (full disk, no rights, a directory in the way, ...), else the system's text.
std::string FehlerGrund(int fehler);

// Replaces `ziel` by `inhalt`: the bytes go to a new file of unpredictable name
// in the same directory (created exclusively, so a planted link there is never
// followed), are checked to be on disk completely (every write, flush, sync,
// the size on disk, the close), and only then renamed over `ziel`. On failure
// the temporary file is removed, `ziel` stays as it was and the reason of the
// first failure comes back as text.
// Before writing, stale temporary files of this pattern in the same
// directory (left by a save that was killed) are removed.
std::optional<std::string> DateiErsetzen(const std::filesystem::path& ziel, std::string_view inhalt);

// ".kl-" + 24 hexadecimal digits + ".tmp": the temporary files DateiErsetzen writes.
bool EigeneZwischendatei(const std::string& name);
// Removes the regular files of that pattern in `verzeichnis` whose last change
// is at least `alter` ago (a writer still at work is never disturbed); links
// and every other name stay. Returns how many were removed.
int VerwaisteZwischendateienEntfernen(const std::filesystem::path& verzeichnis,
                                      std::chrono::seconds alter = std::chrono::minutes(10));

// How reading a small side file went.
struct KleineDateiFehlt {};  // there is no such file (not an error for an optional file)
struct KleineDateiFehler {
    std::string grund;  // German reason: not a regular file, unreadable, too large, ...
};
using KleineDatei = std::variant<std::string, KleineDateiFehlt, KleineDateiFehler>;

// Reads a regular file of at most `hoechstens` bytes. A FIFO, device, directory
// or socket is refused without being read (and without waiting for a writer).
KleineDatei KleineDateiLesen(const std::filesystem::path& pfad, std::size_t hoechstens);

}  // namespace kl

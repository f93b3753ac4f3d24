// What the file and teacher-mode logic needs from the windows: the platform's
// file dialogs and showing the student chooser. The windows implement it; tests
// use a scripted stand-in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kl {

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;
    // Standard open dialog (no filter, no default extension); none on cancel.
    virtual std::optional<std::filesystem::path> OeffnenDialog() = 0;
    // Standard save dialog starting in `startverzeichnis` (empty: the platform's
    // choice) with `vorschlag` as file name; no question before replacing a file.
    virtual std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path& startverzeichnis,
                                                                 const std::string& vorschlag) = 0;
    // Shows the student chooser window (not modal); it activates itself.
    virtual void SchuelerauswahlZeigen() = 0;
};

}  // namespace kl

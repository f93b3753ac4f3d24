// What the logic needs from the platform: file dialogs, message boxes,
// printing, showing and closing windows, the keyboard focus. Every front end
// implements it (the Qt windows, a page in a browser); tests use a scripted
// stand-in. The windows are named by their object names (TForm1 ... TForm5).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kl {

struct Planer;

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;
    // Standard open dialog (no filter, no default extension); none on cancel.
    virtual std::optional<std::filesystem::path> OeffnenDialog() = 0;
    // Standard save dialog starting in `startverzeichnis` (empty: the platform's
    // choice) with `vorschlag` as file name; it asks before replacing a file.
    virtual std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path& startverzeichnis,
                                                                 const std::string& vorschlag) = 0;
    // Shows the student chooser window (not modal); it activates itself.
    virtual void SchuelerauswahlZeigen() = 0;

    // A failed file operation or another fault (German text) over `fenster`.
    virtual void Fehler(std::string_view fenster, std::string_view meldung) {
        (void)fenster;
        (void)meldung;
    }
    // A notice with an OK button, titled with the window's caption.
    virtual void Meldung(std::string_view fenster, std::string_view titel, std::string_view text) {
        (void)fenster;
        (void)titel;
        (void)text;
    }
    // A question with Yes and No (No preselected); true for Yes.
    virtual bool Frage(std::string_view fenster, std::string_view titel, std::string_view text) {
        (void)fenster;
        (void)titel;
        (void)text;
        return false;
    }
    // The printer dialog and the selection sheet; true when it was printed.
    virtual bool WahlzettelDrucken(Planer& p) {
        (void)p;
        return false;
    }
    // Shows a window (not modal) and brings it to the front; closes one.
    virtual void FensterZeigen(std::string_view fenster) { (void)fenster; }
    virtual void FensterSchliessen(std::string_view fenster) { (void)fenster; }
    // A small setting kept on this computer or in this browser between runs
    // (the scanner's keyboard layout); none when it was never written.
    virtual std::optional<std::string> EinstellungLesen(std::string_view schluessel) {
        (void)schluessel;
        return std::nullopt;
    }
    virtual void EinstellungSchreiben(std::string_view schluessel, std::string_view wert) {
        (void)schluessel;
        (void)wert;
    }
    // Puts the keyboard focus into a control, if it is visible.
    virtual void FokusSetzen(std::string_view fenster, std::string_view steuer) {
        (void)fenster;
        (void)steuer;
    }
};

}  // namespace kl

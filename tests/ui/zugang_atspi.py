#!/usr/bin/python3
# The planner as a screen reader meets it: the program runs in an X server
# this test starts (Xvfb), with its own session bus and accessibility bus
# (dbus-run-session around this script, at-spi-bus-launcher started here), and
# its windows are read through AT-SPI (pyatspi), as Orca reads them.
#  - every control of the main window, the check window and the grade window
#    has a name; those of the grid name their row; the guidance's status is
#    named by what it shows;
#  - the grade table in words exposes its cells, each named by subject and
#    half-year;
#  - the check report is there to read.
# Usage: dbus-run-session -- /usr/bin/python3 zugang_atspi.py <kurslotse> <course-path file>
import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAMM, DATEI = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
fehler = []


def Fehler(text):
    fehler.append(text)
    print("FEHLER: " + text, flush=True)


def Warten(frage, sekunden=30, was=""):
    ende = time.time() + sekunden
    while time.time() < ende:
        try:
            ergebnis = frage()
        except Exception:  # the tree may change under the question
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.2)
    raise SystemExit("FEHLER: Zeit abgelaufen: " + was)


arbeit = tempfile.mkdtemp(prefix="kurslotse-atspi-")
prozesse = []


def Aufraeumen():
    for p in reversed(prozesse):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    shutil.rmtree(arbeit, ignore_errors=True)


try:
    # Xvfb picks a free display and names it once it accepts connections. Two
    # servers started at once elsewhere may race for a number: then again.
    for versuch in range(3):
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x800x24", "-nolisten",
                                 "tcp"], pass_fds=(schreiben,), stderr=subprocess.DEVNULL)
        prozesse.append(xvfb)
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            anzeige = f.readline().strip()
        if anzeige and subprocess.run(["xdpyinfo", "-display", ":" + anzeige], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL).returncode == 0:
            break
        xvfb.kill()
        anzeige = ""
    if not anzeige:
        raise SystemExit("FEHLER: Xvfb nannte keine Anzeige")
    os.environ["DISPLAY"] = ":" + anzeige
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise SystemExit("FEHLER: kein Sitzungsbus (ohne dbus-run-session gestartet)")
    busstarter = "/usr/libexec/at-spi-bus-launcher"
    if not os.path.exists(busstarter):
        raise SystemExit("FEHLER: at-spi-bus-launcher fehlt (Paket at-spi2-core)")
    prozesse.append(subprocess.Popen([busstarter, "--launch-immediately"], stderr=subprocess.DEVNULL))

    import pyatspi  # after the buses: it connects when imported

    umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    HOME=arbeit, LANG="de_DE.UTF-8")
    datei = os.path.join(arbeit, "laufbahn.abi")
    shutil.copy(DATEI, datei)
    programm = subprocess.Popen([PROGRAMM, datei], cwd=arbeit, env=umgebung)
    prozesse.append(programm)

    def Anwendung():
        if programm.poll() is not None:
            raise SystemExit(f"FEHLER: das Programm endete mit {programm.returncode}")
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name and "kurslotse" in a.name.lower():
                return a
        return None

    app = Warten(Anwendung, 60, "das Programm erscheint nicht im Baum")

    def Fenster(titel=None):
        def suchen():
            for f in app:
                # The application's children are its windows (a window of no
                # special kind is a "filler").
                if f is None:
                    continue
                if not f.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                if titel is None or f.name == titel:
                    return f
            return None
        return suchen

    # The roles of controls a student operates; their inner parts (a box's
    # text field, a memo's scroll bars) belong to them and are not walked.
    BEDIENBAR = {"push button", "combo box", "check box", "text", "entry", "list", "list box", "table",
                 "page tab", "radio button", "spin button", "password text"}

    def Steuerelemente(knoten, aus=None):
        aus = [] if aus is None else aus
        for kind in knoten:
            if kind is None:
                continue
            if kind.getRoleName() in BEDIENBAR:
                aus.append(kind)
                continue
            if kind.getRoleName() in ("frame", "window", "dialog"):
                continue
            Steuerelemente(kind, aus)
        return aus

    def Benannt(fenster, wo):
        steuer = Steuerelemente(fenster)
        if len(steuer) < 3:
            Fehler(f"{wo}: nur {len(steuer)} Steuerelemente im Baum")
        ohne = [f"{s.getRoleName()} ({s.description or s.getIndexInParent()})" for s in steuer if not s.name]
        if ohne:
            Fehler(f"{wo}: {len(ohne)} von {len(steuer)} Steuerelementen ohne Namen: {', '.join(ohne[:10])}")
        return steuer

    def Knopf(fenster, name):
        for s in Steuerelemente(fenster):
            if s.getRoleName() == "push button" and s.name == name:
                return s
        return None

    haupt = Warten(lambda: next((f for f in app if f is not None and f.getRoleName() == "frame"), None), 60,
                   "kein Hauptfenster")
    steuer = Benannt(haupt, "Hauptfenster")
    # A combo box is named by its text on this platform (its label is a
    # relation); what the window says of it is its description then.
    def Namen(steuer):
        return {s.name for s in steuer} | {s.description for s in steuer}

    def Heissen(steuer, wo, *erwartet):
        namen = Namen(steuer)
        for e in erwartet:
            if e not in namen:
                Fehler(f"{wo}: kein Steuerelement heißt \"{e}\"")

    Heissen(steuer, "Hauptfenster", "1. Naturwissenschaft, Fach", "1. Naturwissenschaft, schriftlich",
            "1. Naturwissenschaft, JgSt EF (11)", "1. Naturwissenschaft, Abiturfach", "Schwerpunkt",
            "Laufbahn Prüfen")

    # The guidance's status (on for a new user) is named by what it shows.
    HINWEIS = "Zeigt, was an der Laufbahn noch offen ist oder nicht zusammenpasst"
    status = Warten(lambda: next((s for s in Steuerelemente(haupt) if s.getRoleName() == "push button" and
                                  s.description == HINWEIS and s.getState().contains(pyatspi.STATE_SHOWING)), None),
                    20, "kein Status der Hinweise beim Wählen")
    if status.name != "Laufbahn gültig":
        Fehler(f"Status der Hinweise heißt \"{status.name}\"")

    pruefen = Knopf(haupt, "Laufbahn Prüfen")
    if pruefen is None:
        raise SystemExit("FEHLER: Knopf \"Laufbahn Prüfen\" nicht im Baum")
    pruefen.queryAction().doAction(0)
    PRUEF = "Laufbahnprüfung Gymnasium Torvenau"
    pruef = Warten(Fenster(PRUEF), 30, "Prüffenster öffnet nicht")
    Benannt(pruef, "Prüffenster")

    def Bericht():
        for s in Steuerelemente(pruef):
            if s.name == "Prüfbericht":
                t = s.queryText()
                return t.getText(0, t.characterCount)
        return None

    bericht = Warten(Bericht, 20, "kein Prüfbericht")
    if "Die Wahl ist nach den Berechnungen des Computers so möglich." not in bericht:
        Fehler("Prüfbericht ohne Ergebnis: " + bericht[:300])

    noten = Knopf(pruef, "Abiturnotenberechnung")
    Warten(lambda: noten.getState().contains(pyatspi.STATE_ENABLED), 20, "Abiturnotenberechnung bleibt gesperrt")
    noten.queryAction().doAction(0)
    NOTEN = "Berechnung Ihrer Abiturnote (Numerus Clausus)"
    notenfenster = Warten(Fenster(NOTEN), 30, "Notenfenster öffnet nicht")
    steuer = Benannt(notenfenster, "Notenfenster")
    tabellen = [s for s in steuer if s.getRoleName() == "table"]
    if not tabellen:
        Fehler("Notenfenster: keine Tabelle im Baum")
    else:
        tabelle = tabellen[0].queryTable()
        if tabelle.nRows < 5 or tabelle.nColumns < 6:
            Fehler(f"Notentabelle: {tabelle.nRows} Zeilen, {tabelle.nColumns} Spalten")
        zellen = []
        for z in range(tabelle.nRows):
            for sp in range(tabelle.nColumns):
                zellen.append(tabelle.getAccessibleAt(z, sp))
        ohne = [i for i, c in enumerate(zellen) if c is None or not c.name]
        if ohne:
            Fehler(f"Notentabelle: {len(ohne)} Zellen ohne Namen")
        halbjahre = [c.name for c in zellen if c is not None and ", Q1.1" in c.name]
        if len(halbjahre) < 5:
            Fehler(f"Notentabelle: Zellen nennen Fach und Halbjahr nicht: {[c.name for c in zellen[:8] if c]}")
        kopf = [tabelle.getColumnDescription(sp) for sp in range(tabelle.nColumns)]
        if "Q1.1" not in kopf:
            Fehler(f"Notentabelle: Spaltenköpfe {kopf}")
finally:
    Aufraeumen()

if fehler:
    print(f"{len(fehler)} Fehler", flush=True)
    sys.exit(1)
print("Alle Steuerelemente benannt, die Notentabelle liest sich Zelle für Zelle.", flush=True)

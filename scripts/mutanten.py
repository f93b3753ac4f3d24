#!/usr/bin/env python3
"""Mutants of the course-path check: flips one operator of one rule predicate in
src/check/regeln.cpp at a time and runs the check's tests against it, then lists
the mutants no test noticed (the survivors).

Every mutant is built once into one copy of the rule module (each predicate
dispatches on KL_MUTANTE to its mutated copies), so one build without windows
serves them all and each mutant costs a test run, not a compile.

A survivor is either a test still missing or a change that cannot show: the
operator's line then gets a comment `// mutant: <why it cannot show>` and is no
longer flipped.

  python3 scripts/mutanten.py [--build DIR] [--nur NAME,...] [--liste] [--auch-ohne TEST]

--auch-ohne TEST also lists the survivors the other tests alone leave (TEST runs
last, so this costs little more than one run): the figure before a test was added.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import time

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REGELN = os.path.join(WURZEL, "src", "check", "regeln.cpp")
# The tests that judge the rules: the check's own and the 250-path comparison.
TESTS = [t for t in ("anwendung_pruefung_test", "anwendung_regeltabelle_test", "stufe_vergleich_test")
         if os.path.exists(os.path.join(WURZEL, "tests", t.split("_", 1)[0], t.split("_", 1)[1] + ".cpp"))]

# Operator -> its flip. Binary operators only where clang-format sets them apart
# by blanks, so that template brackets and casts are never touched.
TAUSCH = {"==": "!=", "!=": "==", "&&": "||", "||": "&&", "<": "<=", "<=": "<", ">": ">=", ">=": ">"}
BINAER = re.compile(r"(?<=\s)(==|!=|&&|\|\||<=|>=|<|>)(?=\s)")
# A negation in front of a call, a name or a bracket; not "!=".
NICHT = re.compile(r"!(?=[A-Za-z_(])")
KOPF = re.compile(r"^(bool|int) (\w+)\(", re.M)


def klammer_ende(text, i, auf, zu):
    """Index of the bracket that closes the one at i."""
    tiefe = 0
    while True:
        if text[i] == auf:
            tiefe += 1
        elif text[i] == zu:
            tiefe -= 1
            if tiefe == 0:
                return i
        i += 1


def funktionen(text):
    """Every predicate and helper the rule rows call: (type, name, params, body start, body end, head start)."""
    anfang = text.index("namespace {")
    ende = text.index("constexpr PruefRegel ErsteStufeTabelle")
    ergebnis = []
    for m in KOPF.finditer(text):
        if not (anfang < m.start() < ende or m.group(2) == "EnglischOderGeschichteReferenz"):
            continue
        p_ende = klammer_ende(text, m.end() - 1, "(", ")")
        rest = text[p_ende + 1:]
        if not rest.lstrip().startswith("{"):
            continue  # a declaration
        k_anfang = p_ende + 1 + (len(rest) - len(rest.lstrip()))
        k_ende = klammer_ende(text, k_anfang, "{", "}")
        ergebnis.append((m.group(1), m.group(2), text[m.end():p_ende], k_anfang, k_ende, m.start()))
    return ergebnis


def stellen(text, k_anfang, k_ende):
    """(offset, old, new) of every operator in a body that no `// mutant:` line exempts."""
    koerper = text[k_anfang:k_ende]
    treffer = [(m.start(), m.group(1), TAUSCH[m.group(1)]) for m in BINAER.finditer(koerper)]
    treffer += [(m.start(), "!", "") for m in NICHT.finditer(koerper)]
    frei = []
    for pos, alt, neu in sorted(treffer):
        zeile_anfang = koerper.rfind("\n", 0, pos) + 1
        zeile_ende = koerper.find("\n", pos)
        if "// mutant:" in koerper[zeile_anfang:zeile_ende if zeile_ende >= 0 else None]:
            continue
        frei.append((k_anfang + pos, alt, neu))
    return frei


def argumente(params):
    """The argument names of a parameter list, to forward a call."""
    teile, tiefe, aktuell = [], 0, ""
    for c in params:
        if c == "," and tiefe == 0:
            teile.append(aktuell)
            aktuell = ""
            continue
        tiefe += c in "(<"
        tiefe -= c in ")>"
        aktuell += c
    if aktuell.strip():
        teile.append(aktuell)
    namen = []
    for t in teile:
        zeiger = re.search(r"\(\*(\w+)\)", t)
        namen.append(zeiger.group(1) if zeiger else re.findall(r"\w+", t)[-1])
    return ", ".join(namen)


def mutantenliste(text, nur):
    liste = []
    for typ, name, params, ka, ke, _ in funktionen(text):
        if nur and name not in nur:
            continue
        for stelle, alt, neu in stellen(text, ka, ke):
            liste.append((name, text.count("\n", 0, stelle) + 1, alt, neu))
    return liste


def mutiert(text, nur):
    """The rule module with every mutant built in, chosen at run time by KL_MUTANTE (0: none)."""
    # Numbered from the front, as mutantenliste lists them; replaced from the
    # back, so that earlier offsets stay valid.
    gewaehlt = [f for f in funktionen(text) if not nur or f[1] in nur]
    erste, nummer = [], 0
    for f in gewaehlt:
        erste.append(nummer)
        nummer += len(stellen(text, f[3], f[4]))
    neu_text = text
    for (typ, name, params, ka, ke, kopf), vorher in reversed(list(zip(gewaehlt, erste))):
        st = stellen(text, ka, ke)
        if not st:
            continue
        koerper = text[ka:ke + 1]
        kopien, faelle = [], []
        for k, (stelle, alt, neu) in enumerate(st, vorher + 1):
            nummer = k
            p = stelle - ka
            kopien.append(f"{typ} {name}_mutante{nummer}({params}) {koerper[:p] + neu + koerper[p + len(alt):]}\n")
            faelle.append(f"    if (KlMutante() == {nummer}) return {name}_mutante{nummer}({argumente(params)});\n")
        verteiler = (f"{typ} {name}_original({params}) {koerper}\n" + "".join(kopien) +
                     f"{typ} {name}({params}) {{\n" + "".join(faelle) +
                     f"    return {name}_original({argumente(params)});\n}}")
        neu_text = neu_text[:kopf] + verteiler + neu_text[ke + 1:]
    wahl = ("#include <cstdlib>\nnamespace {\nint KlMutante() {\n"
            "    static const int m = [] { const char* e = std::getenv(\"KL_MUTANTE\"); return e ? std::atoi(e) : 0; }();\n"
            "    return m;\n}\n}  // namespace\n")
    i = neu_text.index("namespace kl {")
    return neu_text[:i] + wahl + neu_text[i:], sum(len(stellen(text, f[3], f[4])) for f in gewaehlt)


def laufen(befehl, **kw):
    return subprocess.run(befehl, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(WURZEL, "build-mutanten"))
    ap.add_argument("--nur", default="")
    ap.add_argument("--liste", action="store_true")
    ap.add_argument("--auch-ohne", default="")
    args = ap.parse_args()
    nur = set(filter(None, args.nur.split(",")))

    original = open(REGELN, encoding="utf-8").read()
    liste = mutantenliste(original, nur)
    if args.liste:
        for name, zeile, alt, neu in liste:
            print(f"regeln.cpp:{zeile} {name}: {alt} -> {neu or '(weg)'}")
        print(f"{len(liste)} Mutanten")
        return 0

    # A copy of the sources, so that the working tree never holds a mutant.
    quelle = os.path.join(args.build, "quelle")
    shutil.rmtree(quelle, ignore_errors=True)
    os.makedirs(quelle)
    for eintrag in ("CMakeLists.txt", "src", "tests", "paket"):
        ziel = os.path.join(quelle, eintrag)
        herkunft = os.path.join(WURZEL, eintrag)
        if os.path.isdir(herkunft):
            shutil.copytree(herkunft, ziel)
        elif os.path.exists(herkunft):
            shutil.copy(herkunft, ziel)
    text, anzahl = mutiert(original, nur)
    assert anzahl == len(liste), (anzahl, len(liste))
    with open(os.path.join(quelle, "src", "check", "regeln.cpp"), "w", encoding="utf-8") as f:
        f.write(text)

    baum = os.path.join(args.build, "bau")
    r = laufen(["cmake", "-S", quelle, "-B", baum, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=", "-DKL_UI=OFF",
                "-DKL_BENCH=OFF", "-DKL_WERROR=OFF"] +
                (["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"] if shutil.which("ccache") else []))
    if r.returncode == 0:
        r = laufen(["cmake", "--build", baum, "-j", "2", "--target", *TESTS])
    if r.returncode != 0:
        print(r.stdout[-5000:])
        return 2
    programme = []
    for ziel in sorted(TESTS, key=lambda t: t == args.auch_ohne):
        pfad = next((os.path.join(d, ziel) for d, _, fs in os.walk(os.path.join(baum, "tests")) if ziel in fs), None)
        if pfad is None:
            print(f"Testprogramm {ziel} fehlt.")
            return 2
        programme.append(pfad)

    def faenger(nummer):
        """The test program that catches the mutant, None for a survivor."""
        umgebung = dict(os.environ, KL_MUTANTE=str(nummer))
        for pfad in programme:
            t = laufen([pfad, "--gtest_brief=1", "--gtest_fail_fast"], cwd=os.path.dirname(pfad), env=umgebung)
            if t.returncode != 0:
                return os.path.basename(pfad)
        return None

    if faenger(0) is not None:
        print("Die Tests scheitern schon ohne Mutante.")
        return 2
    ueberlebende, ohne = [], []
    beginn = time.time()
    for nummer, (name, zeile, alt, neu) in enumerate(liste, 1):
        beschreibung = f"regeln.cpp:{zeile} {name}: {alt} -> {neu or '(weg)'}"
        wer = faenger(nummer)
        print(f"[{nummer}/{len(liste)}] {beschreibung}: {('gefangen von ' + wer) if wer else 'ÜBERLEBT'}", flush=True)
        if wer is None:
            ueberlebende.append(beschreibung)
        if wer is None or wer == args.auch_ohne:
            ohne.append(beschreibung)
    if args.auch_ohne:
        print(f"\nOhne {args.auch_ohne}: {len(ohne)} von {len(liste)} Mutanten überlebt:")
        for u in ohne:
            print("  " + u)
    print(f"\n{len(liste)} Mutanten in {time.time() - beginn:.0f} s, {len(ueberlebende)} überlebt:")
    for u in ueberlebende:
        print("  " + u)
    return 1 if ueberlebende else 0


if __name__ == "__main__":
    sys.exit(main())

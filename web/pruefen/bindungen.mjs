// Checks the page's bridge types (src/bruecke-typen.ts) against what the C++
// really binds, since this emscripten cannot write the declarations itself:
// - every name of EMSCRIPTEN_BINDINGS in bruecke.cpp and datei_bruecke.cpp and
//   every exported runtime object of CMakeLists.txt is in the planner module's
//   type (Modul), those of stufe_bruecke.cpp in the teachers' module's
//   (Stufenmodul, which has the planner's besides), those of blockung_bruecke.cpp
//   and highs_mip.cpp with the blocking module's runtime objects in the type of
//   the blocking's worker module (Blockungsmodul), and nothing else;
// - each bound function's parameters: as many, and of the kinds the C++ takes
//   (int and double a number, bool a boolean, std::string a string, val anything);
//   where the C++ returns a plain value, the type returns that kind;
// - every kind of drawing call of aufzeichnung.h with exactly the fields it sets.
// The comparison itself is the compiler's: this script writes the C++'s side as
// TypeScript beside the types and lets tsc check one against the other.
// Usage: node pruefen/bindungen.mjs (from web/)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
const lesen = (datei) => readFileSync(join(web, datei), "utf8");

function fehlt(was) {
  console.error(`pruefen/bindungen.mjs: ${was}`);
  process.exit(1);
}

// The block of each EMSCRIPTEN_BINDINGS.
function bindungsbloecke(text, datei) {
  const bloecke = [];
  const muster = /EMSCRIPTEN_BINDINGS\(\w+\)\s*\{/g;
  for (let m; (m = muster.exec(text)); ) {
    let tiefe = 1;
    let i = muster.lastIndex;
    for (; i < text.length && tiefe > 0; ++i) {
      if (text[i] === "{") ++tiefe;
      else if (text[i] === "}") --tiefe;
    }
    bloecke.push(text.slice(muster.lastIndex, i - 1));
  }
  if (bloecke.length === 0) fehlt(`keine EMSCRIPTEN_BINDINGS in ${datei}`);
  return bloecke;
}

// The C++ kinds the bridge uses, as TypeScript sees them ("unknown": val, anything).
function tsArt(cpp, datei, wo) {
  const t = cpp
    .replace(/\b(const|std::)\s*/g, "")
    .replace(/[&\s]/g, "");
  const arten = { int: "number", double: "number", bool: "boolean", string: "string", string_view: "string", val: "unknown", void: "void" };
  if (!(t in arten)) fehlt(`${datei}: ${wo}: die Art "${cpp.trim()}" kennt die Prüfung nicht`);
  return arten[t];
}

// Parameters and result of the C++ function `name` as declared in `text`.
function signatur(text, name, datei) {
  const m = new RegExp(`(?:^|\\n)\\s*([\\w:]+)\\s+${name}\\(([^)]*)\\)`).exec(text);
  if (!m) fehlt(`${datei}: die Deklaration von ${name} fehlt`);
  const parameter = m[2].trim() === "" ? [] : m[2].split(",").map((p) => tsArt(p.trim().replace(/\s+\w+$/, ""), datei, name));
  return { parameter, ergebnis: tsArt(m[1], datei, name) };
}

const pruefungen = [];
let klassen = 0;
let methodenZahl = 0;
// The bound names by the module type they belong to.
const namen = { Modul: [], Stufenmodul: [], Blockungsmodul: [] };
const dateien = [
  ["bruecke.cpp", "Modul"],
  ["datei_bruecke.cpp", "Modul"],
  ["stufe_bruecke.cpp", "Stufenmodul"],
  ["blockung_bruecke.cpp", "Blockungsmodul"],
  ["highs_mip.cpp", "Blockungsmodul"],
];
// The module type a binding is checked against (the planner's classes are the teachers' module's too).
const typVon = (modulTyp) => (modulTyp === "Modul" ? "Stufenmodul" : modulTyp);
for (const [datei, modulTyp] of dateien) {
  const modulNamen = namen[modulTyp];
  const text = lesen(datei);
  for (const block of bindungsbloecke(text, datei)) {
    for (const teil of block.split(";")) {
      const klasse = /class_<([\w:]+)>\("(\w+)"\)/.exec(teil);
      if (klasse) {
        ++klassen;
        const js = klasse[2];
        modulNamen.push(js);
        const konstruktor = /\.constructor<([^>]*)>\(\)/.exec(teil);
        if (konstruktor) {
          const p = konstruktor[1].trim() === "" ? [] : konstruktor[1].split(",").map((a) => tsArt(a, datei, `${js}()`));
          pruefungen.push(`// ${datei}: new ${js}(${konstruktor[1]})`);
          pruefungen.push(`export const neu${js}: [${p.join(", ")}] = null as unknown as ConstructorParameters<T.${typVon(modulTyp)}["${js}"]>;`);
        }
        const methoden = [...teil.matchAll(/\.function\("(\w+)",\s*&[\w:]*::(\w+)\)/g)];
        methodenZahl += methoden.length;
        pruefungen.push(`// ${datei}: the methods of ${js}`);
        pruefungen.push(`export const methoden${js}: Record<keyof InstanceType<T.${typVon(modulTyp)}["${js}"]>, true> = {`);
        for (const [, n] of methoden) pruefungen.push(`  ${n}: true,`);
        pruefungen.push("};");
        for (const [, n, cpp] of methoden) {
          const s = signatur(text, cpp, datei);
          const art = `InstanceType<T.${typVon(modulTyp)}["${js}"]>["${n}"]`;
          pruefungen.push(`// ${datei}: ${js}.${n} = ${cpp}(${s.parameter.join(", ")})`);
          pruefungen.push(`export const p_${js}_${n}: [${s.parameter.join(", ")}] = null as unknown as Parameters<${art}>;`);
          if (s.ergebnis !== "unknown") {
            pruefungen.push(`export const e_${js}_${n}: ReturnType<${art}> = null as unknown as ${s.ergebnis};`);
          }
        }
        continue;
      }
      const frei = /emscripten::function\("(\w+)",\s*&[\w:]*::(\w+)\)/.exec(teil);
      if (frei) {
        const [, n, cpp] = frei;
        const s = signatur(text, cpp, datei);
        modulNamen.push(n);
        pruefungen.push(`// ${datei}: ${n} = ${cpp}(${s.parameter.join(", ")})`);
        const typ = typVon(modulTyp);
        pruefungen.push(`export const p_${n}: [${s.parameter.join(", ")}] = null as unknown as Parameters<T.${typ}["${n}"]>;`);
        if (s.ergebnis !== "unknown") pruefungen.push(`export const e_${n}: ReturnType<T.${typ}["${n}"]> = null as unknown as ${s.ergebnis};`);
        continue;
      }
      if (/\S/.test(teil.replace(/using [^;]*$/m, "").replace(/\/\/.*$/gm, ""))) {
        fehlt(`${datei}: eine Bindung, die die Prüfung nicht versteht: ${teil.trim().slice(0, 80)}`);
      }
    }
  }
}
if (klassen === 0) fehlt("keine gebundene Klasse gefunden");

const cmake = lesen("CMakeLists.txt");
const laufzeit = /-sEXPORTED_RUNTIME_METHODS=\[([^\]]*)\]/.exec(cmake);
if (!laufzeit) fehlt("CMakeLists.txt: -sEXPORTED_RUNTIME_METHODS fehlt");
namen.Modul.push(...laufzeit[1].split(",").map((n) => n.trim()).filter((n) => n));
// The blocking module's own link options.
const blockungsLaufzeit = /target_link_options\(kurslotse_blockung_web[^)]*-sEXPORTED_RUNTIME_METHODS=\[([^\]]*)\]/.exec(cmake);
if (!blockungsLaufzeit) fehlt("CMakeLists.txt: -sEXPORTED_RUNTIME_METHODS des Blockungsmoduls fehlt");
namen.Blockungsmodul.push(...blockungsLaufzeit[1].split(",").map((n) => n.trim()).filter((n) => n));
pruefungen.push("// the planner module: its bound names and the exported runtime objects");
pruefungen.push(`export const modul: Record<keyof T.Modul, true> = { ${namen.Modul.map((n) => `${n}: true`).join(", ")} };`);
pruefungen.push("// the teachers' module: the year group's bound names besides the planner's");
pruefungen.push(
  `export const stufenmodul: Record<Exclude<keyof T.Stufenmodul, keyof T.Modul>, true> = { ${namen.Stufenmodul.map((n) => `${n}: true`).join(", ")} };`,
);
pruefungen.push("// the blocking's worker module: its bound names and its exported runtime objects");
pruefungen.push(
  `export const blockungsmodul: Record<keyof T.Blockungsmodul, true> = { ${namen.Blockungsmodul.map((n) => `${n}: true`).join(", ")} };`,
);

// Each drawing call: `Aufruf("art")` followed by its `o.set("feld", …)` up to the method's end.
const aufzeichnung = lesen("aufzeichnung.h");
const aufrufe = [...aufzeichnung.matchAll(/Aufruf\("(\w+)"\);([\s\S]*?)\n {4}\}/g)].map(([, art, rumpf]) => ({
  art,
  felder: [...rumpf.matchAll(/o\.set\("(\w+)"/g)].map((f) => f[1]),
}));
if (aufrufe.length === 0) fehlt("aufzeichnung.h: keine Zeichenaufrufe gefunden");
pruefungen.push("// aufzeichnung.h: the kinds of drawing calls");
pruefungen.push(`export const arten: Record<T.Aufruf["art"], true> = { ${aufrufe.map((a) => `${a.art}: true`).join(", ")} };`);
for (const a of aufrufe) {
  pruefungen.push(`// aufzeichnung.h: "${a.art}" sets ${a.felder.join(", ")}`);
  pruefungen.push(
    `export const felder_${a.art}: Record<Exclude<keyof Extract<T.Aufruf, { art: "${a.art}" }>, "art">, true> = { ${a.felder.map((f) => `${f}: true`).join(", ")} };`,
  );
}

const ort = mkdtempSync(join(tmpdir(), "kl-bindungen-"));
try {
  const datei = join(ort, "bindungen.ts");
  const zeilen = [`import type * as T from ${JSON.stringify(join(web, "src/bruecke-typen"))};`, ...pruefungen];
  writeFileSync(datei, zeilen.join("\n") + "\n");
  try {
    execFileSync(
      join(web, "node_modules/.bin/tsc"),
      ["--noEmit", "--strict", "--skipLibCheck", "--target", "es2020", "--module", "es2020", "--moduleResolution", "bundler", "--lib", "es2022,dom", datei],
      // Where no tsconfig.json lies, so that the compiler takes the file as given.
      { cwd: ort, encoding: "utf8" },
    );
  } catch (e) {
    console.error("Die Typen der Brücke (src/bruecke-typen.ts) passen nicht zu dem, was die C++-Seite bindet:");
    for (const z of `${e.stdout ?? ""}${e.stderr ?? ""}`.split("\n")) {
      const m = /bindungen\.ts\((\d+),\d+\): (.*)/.exec(z);
      if (!m) {
        if (z.trim()) console.error(`  ${z}`);
        continue;
      }
      const n = Number(m[1]) - 1;
      // The comment above the failing line names the binding.
      let k = n;
      while (k > 0 && !zeilen[k].startsWith("//")) --k;
      console.error(`  ${zeilen[k].slice(3)}: ${m[2]}`);
    }
    process.exit(1);
  }
} finally {
  if (!process.env.KL_BEHALTEN) rmSync(ort, { recursive: true, force: true });
}
console.log(
  `Brückentypen stimmen mit ${namen.Modul.length} + ${namen.Stufenmodul.length} + ${namen.Blockungsmodul.length} Namen der Module, ${methodenZahl} Methoden und ${aufrufe.length} Zeichenaufrufen überein.`,
);

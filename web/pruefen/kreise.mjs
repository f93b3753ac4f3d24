// Fails when modules of the page import each other in a circle. The imports
// are the compiler's own (tsc --explainFiles): type-only and dynamic imports
// count too, since a circle of types is a circle in the design all the same.
// Usage: node pruefen/kreise.mjs (from web/)
import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
let ausgabe;
try {
  ausgabe = execFileSync(join(web, "node_modules/.bin/tsc"), ["--noEmit", "-p", ".", "--explainFiles"], {
    cwd: web,
    encoding: "utf8",
    maxBuffer: 64 << 20,
  });
} catch (e) {
  // The type errors are the other check's to report; this one needs the imports.
  ausgabe = e.stdout ?? "";
  if (!ausgabe) throw e;
}

// "src/a.ts" followed by indented lines "Imported via "./b" from file 'src/b.ts'".
const importe = new Map();
let datei = null;
for (const zeile of ausgabe.split("\n")) {
  if (zeile && !/^\s/.test(zeile)) {
    datei = zeile.trim();
    continue;
  }
  const m = /^\s+Imported via .* from file '([^']+)'/.exec(zeile);
  if (!m || !datei || !datei.startsWith("src/") || !m[1].startsWith("src/")) continue;
  if (!importe.has(m[1])) importe.set(m[1], new Set());
  importe.get(m[1]).add(datei);
}
if (importe.size === 0) throw new Error("tsc --explainFiles nannte keine Importe zwischen den Modulen der Seite");

// Every circle once, from its smallest module name (depth-first search over the graph).
const kreise = new Set();
const pfad = [];
const aufPfad = new Set();
const fertig = new Set();
function besuchen(m) {
  pfad.push(m);
  aufPfad.add(m);
  for (const n of [...(importe.get(m) ?? [])].sort()) {
    if (aufPfad.has(n)) {
      const kreis = pfad.slice(pfad.indexOf(n));
      const start = kreis.indexOf([...kreis].sort()[0]);
      kreise.add([...kreis.slice(start), ...kreis.slice(0, start)].join(" → "));
    } else if (!fertig.has(n)) {
      besuchen(n);
    }
  }
  pfad.pop();
  aufPfad.delete(m);
  fertig.add(m);
}
for (const m of [...importe.keys()].sort()) if (!fertig.has(m)) besuchen(m);

if (kreise.size > 0) {
  console.error("Module der Seite importieren einander im Kreis:");
  for (const k of kreise) console.error(`  ${k} → ${k.split(" → ")[0]}`);
  process.exit(1);
}
console.log(`Keine Importkreise unter ${new Set([...importe.keys(), ...[...importe.values()].flatMap((s) => [...s])]).size} Modulen.`);

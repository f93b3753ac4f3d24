// Builds the static site: the page bundled by esbuild, the wasm module, the
// fonts, pictures and info texts copied in, icons rendered, and the service
// worker given the list of files to keep offline.
// Usage: node bauen.mjs <wasm build dir> <site dir>
import { build } from "esbuild";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants as zlib, gzipSync } from "node:zlib";

const hier = dirname(fileURLToPath(import.meta.url));
const wurzel = resolve(hier, "..");
const [wasmVerzeichnis, site] = process.argv.slice(2).map((p) => resolve(p));
if (!wasmVerzeichnis || !site) {
  console.error("Aufruf: node bauen.mjs <wasm-Verzeichnis> <Zielverzeichnis>");
  process.exit(2);
}

// A Debian package's file with that name (the fonts come from the system's packages).
function PaketDatei(paket, name) {
  const liste = execFileSync("dpkg", ["-L", paket], { encoding: "utf8" }).split("\n");
  const treffer = liste.find((z) => basename(z) === name);
  if (!treffer) throw new Error(`${name} fehlt (Paket ${paket})`);
  return treffer;
}

rmSync(site, { recursive: true, force: true });
for (const d of ["", "schriften", "bilder", "infos"]) mkdirSync(join(site, d), { recursive: true });

const gebaut = await build({
  // The blocking's worker is a script of its own, loaded by the teachers' page when it blocks.
  entryPoints: [join(hier, "src/seite.ts"), join(hier, "src/stufe/blockung-worker.ts")],
  bundle: true,
  format: "esm",
  target: "es2020",
  minify: true,
  legalComments: "none",
  // The PDF library and the teachers' part in parts of their own, loaded when used.
  splitting: true,
  outdir: site,
  entryNames: "[name]",
  chunkNames: "teile/[name]-[hash]",
  logLevel: "warning",
  metafile: true,
  // HiGHS's loader imports node's modules only when it runs under node.
  external: ["node:*"],
});
// The parts the page imports at once are announced in the page, so that the
// browser fetches them together with it, not one round trip later.
// (esbuild names its outputs relative to the working directory.)
const [, seiteJs] = Object.entries(gebaut.metafile.outputs).find(([n, o]) => o.entryPoint && n.endsWith("seite.js"));
const sofort = seiteJs.imports
  .filter((i) => i.kind === "import-statement")
  .map((i) => relative(site, resolve(i.path)).split("\\").join("/"));

for (const d of ["kurslotse.mjs", "kurslotse.wasm", "kurslotse-lehrer.mjs", "kurslotse-lehrer.wasm", "kurslotse-blockung.mjs", "kurslotse-blockung.wasm"]) copyFileSync(join(wasmVerzeichnis, d), join(site, d));
// HiGHS, the blocking worker's solver for its mixed-integer parts (its own WebAssembly).
copyFileSync(join(hier, "node_modules/highs/build/highs.wasm"), join(site, "highs.wasm"));
for (const d of readdirSync(join(hier, "statisch"))) {
  if (d !== "sw.js" && d !== "index.html") copyFileSync(join(hier, "statisch", d), join(site, d));
}
writeFileSync(
  join(site, "index.html"),
  readFileSync(join(hier, "statisch/index.html"), "utf8").replace(
    "<!--TEILE-->",
    sofort.map((t) => `<link rel="modulepreload" href="${t}">`).join("\n"),
  ),
);
// Every font cut down to the Windows-1252 characters: the only ones a name or
// text on the sheet can hold (the file stores that code page), and all the
// planner's own texts use (a first visit on a phone loads a third of the screen font).
const CP1252 = [
  "U+0020-007E", "U+00A0-00FF", "U+20AC", "U+201A", "U+0192", "U+201E", "U+2026", "U+2020", "U+2021",
  "U+02C6", "U+2030", "U+0160", "U+2039", "U+0152", "U+017D", "U+2018", "U+2019", "U+201C", "U+201D",
  "U+2022", "U+2013", "U+2014", "U+02DC", "U+2122", "U+0161", "U+203A", "U+0153", "U+017E", "U+0178",
].join(",");
for (const [paket, d] of [
  ["fonts-wine", "tahoma.ttf"],
  ["fonts-liberation2", "LiberationSerif-Regular.ttf"],
  ["fonts-liberation2", "LiberationSerif-Bold.ttf"],
  ["fonts-liberation2", "LiberationSans-Bold.ttf"],
]) {
  execFileSync("pyftsubset", [
    PaketDatei(paket, d),
    `--unicodes=${CP1252}`,
    "--layout-features=*",
    "--name-IDs=*",
    "--notdef-outline",
    `--output-file=${join(site, "schriften", d)}`,
  ]);
}
for (const d of readdirSync(join(wurzel, "src/ui/infos"))) {
  copyFileSync(join(wurzel, "src/ui/infos", d), join(site, "infos", d));
}
copyFileSync(join(wurzel, "src/ui/emblem.svg"), join(site, "bilder/emblem.svg"));
for (const d of readdirSync(join(hier, "bilder"))) copyFileSync(join(hier, "bilder", d), join(site, "bilder", d));
for (const groesse of [192, 512]) {
  execFileSync("rsvg-convert", [
    "-w", String(groesse), "-h", String(groesse), "-b", "white",
    "-o", join(site, `bilder/symbol-${groesse}.png`), join(wurzel, "src/ui/emblem.svg"),
  ]);
}

// The service worker keeps exactly the files of this build; a new build is a new cache.
function Alle(d) {
  return readdirSync(d).flatMap((n) => {
    const p = join(d, n);
    return statSync(p).isDirectory() ? Alle(p) : [p];
  });
}
const dateien = Alle(site).map((p) => relative(site, p).split("\\").join("/")).sort();
const hash = createHash("sha256");
for (const d of dateien) hash.update(d).update(readFileSync(join(site, d)));
const stand = `kurslotse-${hash.digest("hex").slice(0, 16)}`;
// The course blocking's solver and module (about 1 MB even packed) are the
// teachers' alone: a student's phone does not fetch them in the background;
// the worker keeps them once a teacher has used the blocking.
const BEI_BEDARF = /^(highs\.wasm|kurslotse-blockung\.(mjs|wasm)|blockung-worker\.js)$/;
const liste = JSON.stringify(["./", ...dateien.filter((d) => !BEI_BEDARF.test(d))]);
const beiBedarf = JSON.stringify(dateien.filter((d) => BEI_BEDARF.test(d)));
writeFileSync(
  join(site, "sw.js"),
  readFileSync(join(hier, "statisch/sw.js"), "utf8")
    .replace("__STAND__", stand)
    .replace("__DATEIEN__", liste)
    .replace("__BEI_BEDARF__", beiBedarf),
);
// The web server snippets (nginx, Apache) for the site where the package puts
// it, with the page's own Content-Security-Policy as a header (which can also
// forbid other sites to frame the page, what the page's meta element cannot).
const csp = /http-equiv="Content-Security-Policy" content="([^"]+)"/.exec(readFileSync(join(site, "index.html"), "utf8"))?.[1];
if (!csp) throw new Error("index.html ohne Content-Security-Policy");
const serverOrdner = join(dirname(site), "server");
mkdirSync(serverOrdner, { recursive: true });
for (const d of ["nginx.conf", "apache.conf"]) {
  writeFileSync(
    join(serverOrdner, d),
    readFileSync(join(hier, "server", d), "utf8")
      .replaceAll("@CSP@", `${csp}; frame-ancestors 'self'`)
      .replaceAll("@WURZEL@", "/usr/share/kurslotse-web"),
  );
}

// Copies packed once at build time beside every file that packs well (gzip
// and brotli at their best levels), for a web server that hands a browser the
// packed copy it accepts instead of packing each answer itself (see README).
// PNG pictures are packed already.
const PACKBAR = new Set([".html", ".js", ".mjs", ".css", ".wasm", ".svg", ".txt", ".ttf", ".webmanifest", ".json"]);
let gepackt = 0;
for (const d of [...dateien, "sw.js"]) {
  if (!PACKBAR.has(extname(d))) continue;
  const p = join(site, d);
  const roh = readFileSync(p);
  const gz = gzipSync(roh, { level: 9 });
  const br = brotliCompressSync(roh, {
    params: {
      [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
      [zlib.BROTLI_PARAM_SIZE_HINT]: roh.length,
      [zlib.BROTLI_PARAM_MODE]: extname(d) === ".ttf" ? zlib.BROTLI_MODE_FONT : zlib.BROTLI_MODE_GENERIC,
    },
  });
  // A packed copy no smaller than the file is of no use to anyone.
  if (gz.length < roh.length) writeFileSync(`${p}.gz`, gz);
  if (br.length < roh.length) writeFileSync(`${p}.br`, br);
  gepackt += br.length < roh.length ? br.length : roh.length;
}
console.log(`Seite gebaut: ${site} (${dateien.length + 1} Dateien, ${stand}; mit brotli ${(gepackt / 1e6).toFixed(2)} MB)`);

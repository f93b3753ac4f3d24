// What the page's browser tests share: the files a run needs before it starts,
// the browser (Debian's chromium, headless, a fresh profile), a page that
// collects console errors and every request leaving the page's origin, the
// cases' runner, the dates the programs take, the year group the teachers'
// tests open, and the whole planning the tests play (one file, also read by
// the C++ scenario test).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

export const REPO = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const CHROMIUM = process.env.KL_CHROMIUM ?? "/usr/bin/chromium";
export const CHROMIUM_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-default-apps",
  "--disable-extensions",
  "--metrics-recording-only",
  "--no-default-browser-check",
];

// A run that lacks a file it needs fails at once, naming it.
export function Vorhanden(pfade) {
  for (const p of pfade) {
    if (!existsSync(p)) {
      console.error(`FEHLT: ${p}`);
      process.exit(1);
    }
  }
}

// Headless chromium with its profile in `profil` (a fresh directory).
export function BrowserStarten(profil) {
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profil, args: CHROMIUM_ARGS });
}

// Named cases: each runs on when one before it failed; `fehler` names the failed ones.
export function Faelle() {
  const fehler = [];
  async function Fall(name, f) {
    const t0 = Date.now();
    try {
      await f();
      console.log(`[  OK  ] ${name} (${Date.now() - t0} ms)`);
    } catch (e) {
      fehler.push(name);
      console.log(`[FEHLER] ${name}\n${e?.stack ?? e}`);
    }
  }
  return { fehler, Fall };
}

// Collects what a page must never do: console errors and page errors into
// `konsole`, requests outside `origin` into `fremd` (every request into
// `anfragen` when given). The browser's own pages (its PDF viewer) and blob
// and data addresses are no network requests.
export function Beobachten(page, origin, { konsole, fremd, anfragen }) {
  page.on("request", (r) => {
    const u = r.url();
    anfragen?.push(u);
    const intern = /^(blob|data|chrome|chrome-extension|chrome-untrusted|about):/.test(u);
    if (!intern && !u.startsWith(origin + "/")) fremd.push(u);
  });
  page.on("console", (m) => {
    if (m.type() === "error") konsole.push(m.text());
  });
  page.on("pageerror", (e) => konsole.push(String(e)));
}

// "05.03.2026", as the programs take a date.
export function DatumText(d) {
  const zwei = (n) => String(n).padStart(2, "0");
  return `${zwei(d.getDate())}.${zwei(d.getMonth() + 1)}.${d.getFullYear()}`;
}

// The generator of the teachers' tests' year group in the native build.
export const jahrgangProgramm = (build) => join(build, "tests/stufe/stufe_web_jahrgang");
// Writes the year group into `ziel` ("stufe/EF", the desktop's result beside it) for `datum`.
export function JahrgangAnlegen(build, ziel, datum, stdio = "ignore") {
  execFileSync(jahrgangProgramm(build), [ziel, datum], { stdio });
}

// The whole planning of a student, one step a line: "T control text" picks an
// item by its text, "I control n" by its index, "H control" ticks a box.
export function Planung() {
  return readFileSync(join(REPO, "tests/gemeinsam/planung.txt"), "utf8")
    .split("\n")
    .filter((z) => z !== "" && !z.startsWith("#"))
    .map((z) => {
      const [art, steuer, ...rest] = z.split("\t");
      const wert = rest.join("\t");
      if (art === "T") return { art, steuer, text: wert };
      if (art === "I") return { art, steuer, index: Number(wert) };
      if (art === "H") return { art, steuer };
      throw new Error(`planung.txt: unbekannter Schritt ${z}`);
    });
}

// Plays steps of a planning through the page's controls (each by its id).
export async function Spielen(page, schritte) {
  for (const s of schritte) {
    const sel = `#${s.steuer} select`;
    if (s.art === "T") {
      const gewaehlt = await page.select(sel, s.text);
      assert.deepEqual(gewaehlt, [s.text], `${s.steuer}: "${s.text}" nicht wählbar`);
    } else if (s.art === "I") {
      await page.$eval(
        sel,
        (e, i) => {
          e.selectedIndex = i;
          e.dispatchEvent(new Event("change"));
        },
        s.index,
      );
    } else {
      await page.click(`#${s.steuer} input`);
    }
  }
}

// Figures of the web edition on a phone (not a test; see bench/README.md):
// headless chromium as a phone (390 x 844, touch, device scale 3) with the
// network of a slow mobile connection and a four times slower processor
// (chromium's "Slow 4G" and 4x CPU throttling): the first visit until the
// planner can be used, the second visit (service worker and cache warm), one
// row choice until the page shows it, and "Laufbahn Prüfen" until the report
// is shown; with the bytes the first visit moved over the network.
// Usage: node bench/web/mobil_bench.mjs <site dir> [runs, default 5] [--http]
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const [siteArg, rundenArg] = process.argv.slice(2).filter((a) => a !== "--http");
if (!siteArg) {
  console.error("Aufruf: node mobil_bench.mjs <Seitenverzeichnis> [Durchläufe]");
  process.exit(2);
}
const site = resolve(siteArg);
const RUNDEN = Number(rundenArg ?? 5);
const web = resolve(new URL("../../web/", import.meta.url).pathname);
const puppeteer = (await import(createRequire(join(web, "package.json")).resolve("puppeteer-core"))).default;
const { Dienen } = await import(join(web, "dienen.mjs"));

// Chromium's own preset "Slow 4G" (DevTools): 150 ms round trip, 1.6 Mbit/s
// down, 750 kbit/s up, with the factors DevTools applies to request-level throttling.
const SLOW_4G = {
  offline: false,
  latency: 150 * 3.75,
  downloadThroughput: ((1.6 * 1024 * 1024) / 8) * 0.9,
  uploadThroughput: ((750 * 1024) / 8) * 0.9,
};
const CPU = 4;
const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const Median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const Groesstes = (a) => Math.max(...a);

// Served as a school serves it: HTTPS and HTTP/2 (a service worker needs
// HTTPS; chromium asks for brotli only there), with a certificate made for
// this run (the browser is told to accept it). "--http" measures plain HTTP.
const HTTP = process.argv.includes("--http");
let tls = null;
if (!HTTP) {
  const schluessel = mkdtempSync(join(tmpdir(), "kurslotse-tls-"));
  execFileSync("openssl", ["req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
    "-keyout", join(schluessel, "k.pem"), "-out", join(schluessel, "c.pem")], { stdio: "ignore" });
  tls = { key: readFileSync(join(schluessel, "k.pem")), cert: readFileSync(join(schluessel, "c.pem")) };
  rmSync(schluessel, { recursive: true, force: true });
}
const server = await Dienen(site, 0, tls);
const origin = `${HTTP ? "http" : "https"}://127.0.0.1:${server.address().port}/`;

async function Seite(browser) {
  const page = await browser.newPage();
  await page.setViewport(TELEFON);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", SLOW_4G);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: CPU });
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => {
    bytes += e.encodedDataLength;
  });
  return { page, cdp, bytes: () => bytes };
}

// Navigation start until the first screen can be used (the main window built, wired and mirrored), and the first paint.
async function Besuch(page) {
  await page.goto(origin, { waitUntil: "load", timeout: 120000 });
  await page.waitForSelector("body.bedienbar", { timeout: 120000 });
  return page.evaluate(() => {
    const m = (n) => performance.getEntriesByName(n)[0]?.startTime ?? NaN;
    return {
      bereit: m("kl:bedienbar"),
      malen: m("first-contentful-paint"),
      // Where the time goes: script started / module loaded and compiled / windows built / ready.
      stufen: [m("kl:start"), m("kl:modul") - m("kl:start"), m("kl:gebaut") - m("kl:modul"), m("kl:bedienbar") - m("kl:gebaut")],
    };
  });
}

const erster = [];
const stufenErster = [];
const stufenZweiter = [];
const zweiter = [];
const malen = [];
const uebertragen = [];
const wahlen = [];
const hinweise = [];
const pruefen = [];
for (let r = 0; r < RUNDEN; ++r) {
  const profil = mkdtempSync(join(tmpdir(), "kurslotse-mobil-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.KL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    userDataDir: profil,
    // The throttled page is slow to answer while it keeps the site for offline use.
    protocolTimeout: 600000,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run", ...(HTTP ? [] : ["--ignore-certificate-errors"])],
  });
  const { page, bytes } = await Seite(browser);
  const eins = await Besuch(page);
  erster.push(eins.bereit);
  stufenErster.push(eins.stufen);
  malen.push(eins.malen);
  uebertragen.push(bytes());
  // The service worker keeps the site once it has it all; then the second visit.
  const bewacht = await page.evaluate(async () => {
    const bis = Date.now() + 120000;
    while (!navigator.serviceWorker?.controller && Date.now() < bis) await new Promise((f) => setTimeout(f, 100));
    return Boolean(navigator.serviceWorker?.controller);
  });
  if (!bewacht) console.error("Der Service Worker hat die Seite nicht übernommen; zweiter Besuch ohne ihn.");
  const zwei = await Besuch(page);
  zweiter.push(zwei.bereit);
  stufenZweiter.push(zwei.stufen);

  // One row choice until shown, on the throttled processor: change, logic, mirror, layout;
  // then until the guidance that follows it is shown too. A student's taps are
  // further apart than that, so each choice starts on a page at rest.
  await page.waitForSelector("body.bereit", { timeout: 120000 });
  const gemessen = await page.evaluate(async () => {
    const sel = document.querySelector("#WahlWa1 select");
    const t = [];
    const h = [];
    for (let i = 0; i < 40; ++i) {
      const a = performance.now();
      sel.selectedIndex = 1 + (i % Math.max(1, sel.options.length - 1));
      sel.dispatchEvent(new Event("change"));
      void document.body.offsetHeight;
      t.push(performance.now() - a);
      await window.kurslotse.hinweise;
      void document.body.offsetHeight;
      h.push(performance.now() - a);
      await new Promise((f) => requestAnimationFrame(() => f()));
    }
    return { t, h };
  });
  wahlen.push(...gemessen.t);
  hinweise.push(...gemessen.h);
  pruefen.push(
    await page.evaluate(() => {
      const a = performance.now();
      document.getElementById("AbiFaecherPruefen").click();
      void document.body.offsetHeight;
      return performance.now() - a;
    }),
  );
  await browser.close();
  rmSync(profil, { recursive: true, force: true });
}
server.close();

const z = (x, n = 0) => x.toFixed(n);
console.log(`Telefon 390 × 844, Slow 4G, ${CPU}× CPU, ${HTTP ? "HTTP/1.1" : "HTTPS, HTTP/2"}, ${RUNDEN} Durchläufe (Median / größter Wert)`);
console.log("| Messung | Ziel | Ergebnis |");
console.log("|---|---|---|");
console.log(`| erster Besuch bis bedienbar | < 3 s | ${z(Median(erster))} / ${z(Groesstes(erster))} ms |`);
const Stufen = (l) => [0, 1, 2, 3].map((i) => z(Median(l.map((s) => s[i])))).join(" / ");
console.log(`| erster Besuch: Skript startet / Modul geladen und übersetzt / Fenster gebaut / bis bedienbar | – | ${Stufen(stufenErster)} ms |`);
console.log(`| zweiter Besuch: dieselben Stufen | – | ${Stufen(stufenZweiter)} ms |`);
console.log(`| erster Besuch: erstes Bild | – | ${z(Median(malen))} ms |`);
console.log(`| erster Besuch: übertragen bis bedienbar | – | ${z(Median(uebertragen) / 1e3)} kB |`);
console.log(`| zweiter Besuch bis bedienbar | < 1 s | ${z(Median(zweiter))} / ${z(Groesstes(zweiter))} ms |`);
console.log(`| eine Zeilenwahl bis zur Anzeige | < 50 ms | ${z(Median(wahlen), 1)} / ${z(Groesstes(wahlen), 1)} ms |`);
console.log(`| dieselbe Zeilenwahl, bis auch ihre Hinweise stehen | – | ${z(Median(hinweise), 1)} / ${z(Groesstes(hinweise), 1)} ms |`);
console.log(`| „Laufbahn Prüfen“ bis zum Bericht | – | ${z(Median(pruefen), 1)} / ${z(Groesstes(pruefen), 1)} ms |`);

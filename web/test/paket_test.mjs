// The package for a school's web server as an admin uses it: kurslotse-web
// built from the site, lintian without errors, unpacked into a scratch root,
// Debian's nginx started on 127.0.0.1 with the package's snippet (the
// site's path pointed into the scratch root), and the page loaded through it
// in chromium: packed transfer (gzip in chromium over plain HTTP, brotli for
// a client that asks), the wasm type and the Content-Security-Policy header,
// the planner usable, and the page again without the server after the first visit.
// Usage: node paket_test.mjs <site dir>
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { chmodSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const [siteArg] = process.argv.slice(2);
if (!siteArg) {
  console.error("Aufruf: node paket_test.mjs <Seitenverzeichnis>");
  process.exit(2);
}
const site = resolve(siteArg);
const REPO = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const NGINX = "/usr/sbin/nginx";
const BROTLI = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so";
for (const p of [join(site, "index.html"), join(dirname(site), "server/nginx.conf"), NGINX, BROTLI, "/usr/bin/chromium"]) {
  if (!existsSync(p)) {
    console.error(`FEHLT: ${p}`);
    process.exit(1);
  }
}

const arbeit = mkdtempSync(join(tmpdir(), "kurslotse-paket-"));
// nginx's workers read the site as an unprivileged user.
chmodSync(arbeit, 0o755);
let nginx = null;
let fehlgeschlagen = false;
try {
  const deb = execFileSync("sh", [join(REPO, "scripts/web-paket.sh"), site, join(dirname(site), "server"), "25.2", join(arbeit, "deb")], {
    encoding: "utf8",
  }).trim();
  let lint = "";
  try {
    lint = execFileSync("lintian", ["--tag-display-limit", "0", deb], { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  } catch (e) {
    lint = `${e.stdout}`;
  }
  const fehler = lint.split("\n").filter((z) => z.startsWith("E: "));
  assert.deepEqual(fehler, [], `lintian:\n${lint}`);

  const wurzel = join(arbeit, "wurzel");
  execFileSync("dpkg-deb", ["-x", deb, wurzel]);
  const seite = join(wurzel, "usr/share/kurslotse-web");
  const schnipsel = join(wurzel, "etc/nginx/snippets/kurslotse-web.conf");
  for (const f of [join(seite, "index.html"), join(seite, "kurslotse.wasm.br"), join(seite, "kurslotse.wasm.gz"), schnipsel]) {
    assert.ok(existsSync(f), `${f} fehlt im Paket`);
  }
  assert.deepEqual(
    execFileSync("dpkg-deb", ["-f", deb, "Package", "Architecture"], { encoding: "utf8" }).trim().split("\n"),
    ["Package: kurslotse-web", "Architecture: all"],
  );
  assert.match(execFileSync("dpkg-deb", ["-I", deb, "conffiles"], { encoding: "utf8" }), /\/etc\/nginx\/snippets\/kurslotse-web\.conf/);

  // The admin's server block: the snippet as installed, the site where this root has it.
  writeFileSync(schnipsel, readFileSync(schnipsel, "utf8").replaceAll("/usr/share/kurslotse-web", seite));
  const port = await new Promise((fertig) => {
    const s = createServer().listen(0, "127.0.0.1", () => {
      const p = s.address().port;
      s.close(() => fertig(p));
    });
  });
  const konf = join(arbeit, "nginx.conf");
  writeFileSync(
    konf,
    `load_module ${BROTLI};
worker_processes 1;
pid ${arbeit}/nginx.pid;
error_log ${arbeit}/error.log;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path ${arbeit}/body;
  proxy_temp_path ${arbeit}/proxy;
  fastcgi_temp_path ${arbeit}/fastcgi;
  uwsgi_temp_path ${arbeit}/uwsgi;
  scgi_temp_path ${arbeit}/scgi;
  server {
    listen 127.0.0.1:${port};
    include ${schnipsel};
  }
}
`,
  );
  execFileSync(NGINX, ["-t", "-q", "-c", konf, "-p", arbeit, "-e", `${arbeit}/error.log`]);
  nginx = spawn(NGINX, ["-c", konf, "-p", arbeit, "-e", `${arbeit}/error.log`, "-g", "daemon off;"], { stdio: "inherit" });
  const basis = `http://127.0.0.1:${port}/kurslotse/`;
  const Holen = (pfad, kopf = {}) =>
    new Promise((fertig, fehler) => {
      get(basis + pfad, { headers: kopf }, (r) => {
        const teile = [];
        r.on("data", (t) => teile.push(t));
        r.on("end", () => fertig({ status: r.statusCode, kopf: r.headers, laenge: Buffer.concat(teile).length }));
      }).on("error", fehler);
    });
  for (let i = 0; i < 50; ++i) {
    if (await Holen("").then(() => true, () => false)) break;
    await new Promise((f) => setTimeout(f, 100));
  }

  // A client that takes brotli gets the packed copy under the file's own type.
  const wasm = await Holen("kurslotse.wasm", { "Accept-Encoding": "gzip, br" });
  assert.equal(wasm.status, 200);
  assert.equal(wasm.kopf["content-encoding"], "br");
  assert.equal(wasm.kopf["content-type"], "application/wasm");
  assert.equal(wasm.laenge, readFileSync(join(seite, "kurslotse.wasm.br")).length);
  const roh = await Holen("kurslotse.wasm");
  assert.equal(roh.kopf["content-encoding"], undefined);
  assert.equal(roh.laenge, readFileSync(join(seite, "kurslotse.wasm")).length);
  const mjs = await Holen("kurslotse.mjs", { "Accept-Encoding": "gzip" });
  assert.equal(mjs.kopf["content-encoding"], "gzip");
  assert.match(mjs.kopf["content-type"], /^text\/javascript/);

  const profil = join(arbeit, "profil");
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profil,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
  try {
    const page = await browser.newPage();
    const antworten = new Map();
    page.on("response", (r) => antworten.set(r.url(), r.headers()));
    const konsole = [];
    page.on("pageerror", (e) => konsole.push(String(e)));
    // Leaving with a change asks first; the reloads below leave.
    page.on("dialog", (d) => void d.accept());
    await page.goto(basis, { waitUntil: "load" });
    await page.waitForSelector("body.bereit", { timeout: 60000 });
    const seiteKopf = antworten.get(basis);
    assert.ok(seiteKopf, "keine Antwort für die Seite");
    assert.match(seiteKopf["content-security-policy"] ?? "", /default-src 'self'.*frame-ancestors 'self'/);
    assert.match(seiteKopf["content-encoding"] ?? "", /^(gzip|br)$/, "Seite ungepackt übertragen");
    const w = antworten.get(`${basis}kurslotse.wasm`);
    assert.ok(w, "kein WebAssembly geladen");
    assert.match(w["content-encoding"] ?? "", /^(gzip|br)$/, "WebAssembly ungepackt übertragen");
    assert.equal(w["content-type"], "application/wasm");
    // Usable: a subject chosen, its cell filled by the logic.
    await page.select("#WahlFS1 select", "Englisch (ab 5)");
    assert.equal(await page.$eval("#FS11", (e) => e.value), "Englisch");
    // Offline after the first visit: the server gone, the page comes again.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body.bereit");
    assert.ok(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), "Service Worker steuert die Seite nicht");
    nginx.kill("SIGTERM");
    await new Promise((f) => nginx.once("exit", f));
    nginx = null;
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body.bereit", { timeout: 30000 });
    await page.select("#WahlFS1 select", "Englisch (ab 5)");
    assert.equal(await page.$eval("#FS11", (e) => e.value), "Englisch");
    assert.deepEqual(konsole, []);
  } finally {
    await browser.close();
  }
  console.log("[  OK  ] kurslotse-web: Paket, nginx mit gepackten Kopien, Kopfzeilen, bedienbar und offline");
} catch (e) {
  fehlgeschlagen = true;
  console.log(`[FEHLER] kurslotse-web\n${e?.stack ?? e}`);
  if (existsSync(join(arbeit, "error.log"))) console.log(readFileSync(join(arbeit, "error.log"), "utf8"));
} finally {
  if (nginx) nginx.kill("SIGTERM");
  rmSync(arbeit, { recursive: true, force: true });
}
process.exit(fehlgeschlagen ? 1 : 0);

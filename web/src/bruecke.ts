// The one place that loads the planner's logic (the wasm module); what it
// hands over is typed in bruecke-typen.ts.
import type { Kurslotse, Modul, Stufenmodul } from "./bruecke-typen";

export let modul: Modul | null = null;
// The same module on the teachers' page, with the year group's functions.
export let lehrermodul: Stufenmodul | null = null;

// Small settings of the logic (the scanner's keyboard layout) kept in this
// browser; a storage the browser refuses (private mode, blocked) keeps nothing.
const einstellungen = {
  lesen(schluessel: string): string | null {
    try {
      return window.localStorage.getItem(`kurslotse.${schluessel}`);
    } catch {
      return null;
    }
  },
  schreiben(schluessel: string, wert: string): void {
    try {
      window.localStorage.setItem(`kurslotse.${schluessel}`, wert);
    } catch {
      // nothing kept
    }
  },
};

// `lehrer`: the module with the year-group evaluation (the teachers' page);
// a student's page loads the planner alone.
export async function Laden(heute: Date, lehrer = false): Promise<Kurslotse> {
  (globalThis as unknown as { kurslotseEinstellungen: typeof einstellungen }).kurslotseEinstellungen = einstellungen;
  // The module and its wasm file lie beside the page; nothing comes from elsewhere.
  const url = new URL(lehrer ? "./kurslotse-lehrer.mjs" : "./kurslotse.mjs", document.baseURI).href;
  const fabrik = (await import(/* webpackIgnore: true */ url)).default as (o: object) => Promise<Modul>;
  // start.js began to compile the module's file while it arrived; where that
  // is missing or failed, the loader fetches and compiles it itself.
  const frueh = (window as unknown as { kurslotseWasm?: { url: string; modul: Promise<WebAssembly.Module> } }).kurslotseWasm;
  const wasmUrl = new URL(lehrer ? "./kurslotse-lehrer.wasm" : "./kurslotse.wasm", document.baseURI).href;
  const vorab = frueh?.url === wasmUrl ? await frueh.modul.catch(() => undefined) : undefined;
  const geladen = await fabrik({
    locateFile: (datei: string) => new URL(datei, document.baseURI).href,
    ...(vorab
      ? {
          instantiateWasm: (imports: WebAssembly.Imports, fertig: (i: WebAssembly.Instance, m: WebAssembly.Module) => void): object => {
            WebAssembly.instantiate(vorab, imports).then(
              (i) => fertig(i, vorab),
              (e: unknown) => {
                const melden = (window as unknown as { kurslotseStartfehler?: (t: string) => void }).kurslotseStartfehler;
                if (melden) melden(String(e));
              },
            );
            return {};
          },
        }
      : {}),
  });
  modul = geladen;
  // The file chosen above is the one with the year group's functions.
  if (lehrer) lehrermodul = geladen as Stufenmodul;
  return new geladen.Kurslotse(heute.getDate(), heute.getMonth() + 1, heute.getFullYear());
}

// Runs before the page's module, and also where the browser loads no module:
// a page opened as a file (file://), or a module that cannot be fetched,
// would otherwise stay on "Kurslotse wird geladen …" for ever. The student
// reads what happened and what to do. The module reports a failed start here too.
(function () {
  "use strict";
  var DATEI =
    "Kurslotse läuft im Browser nur über einen Webserver, nicht als Datei geöffnet (file://). " +
    "Bitte öffnen Sie die Adresse, unter der Ihre Schule Kurslotse anbietet, oder starten Sie auf diesem Rechner " +
    "einen Webserver für den Ordner der Seite (z. B. „make web-run“ im Quellverzeichnis von Kurslotse).";
  var NETZ =
    "Kurslotse konnte nicht gestartet werden. Wahrscheinlich ist die Verbindung zum Netz unterbrochen " +
    "oder eine Datei der Seite fehlt auf dem Server. Bitte laden Sie die Seite neu (Taste F5); hilft das nicht, " +
    "melden Sie den Fehler bitte Ihrer Schule.";
  function Zeigen(text) {
    var m = document.getElementById("laden");
    if (!m) {
      document.addEventListener("DOMContentLoaded", function () {
        Zeigen(text);
      });
      return;
    }
    m.textContent = text;
    m.className = "fehler";
  }
  window.kurslotseStartfehler = function (technisch) {
    Zeigen(location.protocol === "file:" ? DATEI : NETZ + (technisch ? "\n\n(Technische Angabe: " + technisch + ")" : ""));
  };
  if (location.protocol === "file:") {
    Zeigen(DATEI);
    return;
  }
  // The module's machine code is compiled while it still arrives: on a slow
  // line the file is the last to come in, and compiling it only once the
  // page's script has run would add the whole compile time after it. The
  // page's script takes the compiled module from here (or, where this is
  // missing or failed, loads it itself).
  if (typeof WebAssembly === "object" && typeof WebAssembly.compileStreaming === "function" && window.fetch) {
    var lehrer = /[?&]lehrer(=|&|$)/.test(location.search) || location.hash === "#lehrer";
    var wasm = new URL(lehrer ? "kurslotse-lehrer.wasm" : "kurslotse.wasm", document.baseURI).href;
    window.kurslotseWasm = { url: wasm, modul: WebAssembly.compileStreaming(fetch(wasm, { credentials: "same-origin" })) };
    // A failure here is not the page's: it then loads the module on its own.
    window.kurslotseWasm.modul.catch(function () {});
  }
  var modul = document.querySelector('script[type="module"]');
  if (modul) {
    modul.addEventListener("error", function () {
      Zeigen(NETZ);
    });
  }
})();

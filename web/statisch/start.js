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
  var modul = document.querySelector('script[type="module"]');
  if (modul) {
    modul.addEventListener("error", function () {
      Zeigen(NETZ);
    });
  }
})();

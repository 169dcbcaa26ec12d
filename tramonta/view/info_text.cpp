/*
 * Holds the German wording as constants and joins it into one rich-text string on request. The
 * heading is bare text, while the columns bring their own tags, so InfoPageText only has to wrap
 * the heading. The included header matters: its extern declarations give these const pointers
 * external linkage, which they would otherwise lack. Figures in the text are fixed words that
 * nothing computes, so they have to be kept in step with the program by hand.
 */
#include "tramonta/view/info_text.h"

namespace tramonta {

const char* const InfoHeading = "Mit vier Kicks zum Mars und zurück";

// A raw string, so quotes and line breaks stand unescaped, and the text must not contain a closing
// bracket directly followed by a straight quote. Source line breaks count as spaces in rich text.
// The soft hyphens mark where long words may be split in justified lines, and the fixed spaces
// keep a number with its unit. The width in the table's first cell serves its whole column.
const char* const InfoLeftColumn = R"(
<h3>Der Weg zum Mars</h3>
<p align="justify">Eine Raumsonde fliegt nicht auf geradem Weg zum Mars: Wie die
Planeten bewegt sie sich auf einer Ellipsen&shy;bahn um die Sonne. Am wenigsten
Treib&shy;stoff braucht die Bahn, die die Erdbahn im sonnen&shy;nächsten und die
Marsbahn im sonnen&shy;fernsten Punkt gerade berührt, die <b>Hohmann-Bahn</b>.
Auf ihr dauert der Flug gut acht Monate.</p>
<p align="justify">Das Triebwerk der Sonde arbeitet nur kurz: Ein kräftiger
Schub, <i>Kick</i> genannt, ändert ihre Geschwin&shy;digkeit in wenigen Minuten.
Danach fliegt sie ohne Antrieb, nur von der Schwer&shy;kraft der Sonne, der
Erde und des Mars gelenkt. Für Hin- und Rückflug sind vier Kicks nötig:</p>
<table cellspacing="0" cellpadding="1">
<tr><td width="52"><b>Kick 1</b></td><td>Die Sonde verlässt ihre Parkbahn um die Erde und
geht auf die Transferbahn zum Mars.</td></tr>
<tr><td><b>Kick 2</b></td><td>Am Mars bremst sie ab und schwenkt in eine Umlaufbahn um
den Planeten ein.</td></tr>
<tr><td><b>Kick 3</b></td><td>Sie verlässt die Umlaufbahn um den Mars und tritt den
Rückflug an.</td></tr>
<tr><td><b>Kick 4</b></td><td>Bei der Rückkehr zur Erde bremst sie ab.</td></tr>
</table>
<h3>Startfenster</h3>
<p align="justify">Die Hohmann-Bahn führt nur dann zum Ziel, wenn der Mars gerade dort steht,
wo die Sonde seine Bahn erreicht. Beim Start muss er der Erde deshalb um etwa
44&nbsp;Grad voraus&shy;laufen. Diese Stellung der beiden Planeten wiederholt sich
nur etwa alle <b>26&nbsp;Monate</b>; so oft öffnet sich ein Startfenster.
Auch für den Rückflug muss die Sonde am Mars warten, bis die Erde wieder
günstig steht – gut ein Jahr lang.</p>
)";

// Names in German quotation marks refer to controls by the wording the user sees, so a renamed
// control needs a change here too. The two zoom distances belong together: 100 000 km divided by 4
// is 25 000 km.
const char* const InfoRightColumn = R"(
<h3>Vereinfachungen</h3>
<p align="justify">Die Bahnen von Erde und Mars liegen nicht genau in derselben Ebene, sondern
sind um <b>1,85&nbsp;Grad</b> gegen&shy;einander geneigt. Das Programm rechnet
trotzdem in einer Ebene: Es zeigt die Bahnen von oben gesehen und lässt die
Neigung außer Acht. Die Sonde startet aus einer kreisförmigen Parkbahn
<b>500&nbsp;km</b> über der Erdober&shy;fläche.</p>
<h3>Beispiele und eigene Missionen</h3>
<p align="justify">Für jeden Kick gibt man das Datum und den Geschwindigkeits&shy;zuwachs Δv
in m/s an. <b>Neun Beispiel&shy;missionen</b> aus den Jahren 1975 bis 2033 sind eingebaut;
man wählt sie unter „Mars-Missionen“ aus. Mit „Startfenster“ und dem Jahr daneben
wählt man die geplante Mission jedes Start&shy;fensters von 1952 bis 2092. Mit „eigene
Werte“ lassen sich Startdatum und Kicks frei verändern und aus&shy;probieren.
Gelungene Missionen kann man mit „Daten speichern“ in einer Datei
sichern und später mit „Daten laden“ wieder aufrufen.</p>
<h3>Der Planetenzoom</h3>
<p align="justify">Mit „Planetenzoom“ öffnet sich ein Fenster, das die
Umgebung der Erde oder des Mars vergrößert zeigt. Seine Achsen sind fest zum
Planeten aus&shy;gerichtet: Die waagerechte Achse zeigt von der Sonne weg, die
senkrechte Achse mit dem Pfeil in die Richtung, in der sich der Planet auf
seiner Bahn bewegt. Weil sich dieses Achsen&shy;kreuz in einem Planetenjahr einmal ganz
herumdreht, scheinen sich Umlauf&shy;bahnen dicht am Planeten langsam zu
drehen, obwohl sie im Raum fast unverändert liegen.</p>
<p align="justify">Der Abstand zweier Teil&shy;striche beträgt bei „1x“
100&nbsp;000&nbsp;km, bei „4x“ 25&nbsp;000&nbsp;km.</p>
)";

std::string InfoPageText() {
    // The first piece is made a std::string because two plain character pointers cannot be added.
    // The result is built anew on each call.
    return std::string("<h2>") + InfoHeading + "</h2>" + InfoLeftColumn + InfoRightColumn;
}

}  // namespace tramonta

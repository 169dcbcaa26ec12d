/*
 * Holds the German wording of the information page as rich text pieces and joins them into one
 * string. The pieces differ in how much markup they bring along, and InfoPageText adds the tags
 * that are left out.
 */
#include "radedi/view/info_text.h"

namespace radedi {

// Plain text without tags; InfoPageText puts the heading tags around it.
const char* const InfoTitle = "Vom waagerechten Wurf zur Umlaufbahn";

// Inline markup only, because InfoPageText sets it in a paragraph of its own.
const char* const InfoCaption =
    "<i>Ein Stein wird vom Gipfel eines (viel zu hohen) Berges waagerecht "
    "geworfen. Bahnen 1 bis 5: Je schneller er fliegt, desto weiter entfernt "
    "trifft er auf. Bahn 6: Er ist so schnell, dass er um die ganze Erde herumfällt "
    "und wieder am Gipfel ankommt.</i>";

// Brings its own headings, paragraphs and list, so it is joined without a wrapper. The list style
// uses a Qt property, -qt-list-indent, to drop the list's indent in favour of the margin given
// here.
const char* const InfoColumn =
    "<h3>Der waagerechte Wurf</h3>"
    "<p>Ein waagerecht geworfener Stein behält seine Geschwindigkeit in Wurfrichtung und "
    "fällt zugleich immer schneller nach unten. So fliegt er auf einer gekrümmten Bahn, "
    "der Wurfparabel. Je größer die Abwurfgeschwindigkeit, desto weiter fliegt er.</p>"
    "<h3>Vom Wurf zur Umlaufbahn</h3>"
    "<p>Die Erde ist eine Kugel: Unter dem fliegenden Stein krümmt sich der Erdboden "
    "weg. Ist der Stein schnell genug, so fällt er zwar ständig zur Erde hin, doch der "
    "Boden weicht ebenso schnell zurück. Er erreicht ihn nie mehr und fällt für immer um "
    "die Erde herum: Er ist ein Satellit geworden. Nach diesem Gesetz umkreisen auch der "
    "Mond und die Raumstation die Erde.</p>"
    "<h3>Selbst herausfinden</h3>"
    "<p>Wähle eine Starthöhe, trage eine Geschwindigkeit ein und drücke <b>Start</b>. "
    "Finde durch Probieren:</p>"
    "<ul style=\"margin-top: 3px; margin-left: 14px; -qt-list-indent: 0;\">"
    "<li>die <b>Kreisbahngeschwindigkeit</b> für deine Starthöhe: Der Abstand zum "
    "Erdmittelpunkt bleibt dann gleich;</li>"
    "<li>die <b>erste kosmische Geschwindigkeit</b>: die Kreisbahngeschwindigkeit dicht "
    "über dem Erdboden;</li>"
    "<li>die <b>zweite kosmische Geschwindigkeit</b> (Fluchtgeschwindigkeit): Von ihr an "
    "kehrt der Körper nie mehr zur Erde zurück.</li></ul>";

// The figures are typed in, not computed: 6378 km, 3,987·10^14 and 0,2 s repeat EarthRadius,
// EarthGM and the TimeStep set by StartThrow. Change them together, or the page describes another
// simulation.
const char* const InfoConstants =
    "<b>Damit rechnet die Simulation</b>"
    "<table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-top: 4px;\">"
    "<tr><td width=\"330\">Erdradius</td><td><i>R</i> = 6378 km</td></tr>"
    "<tr><td>Gravitationskonstante mal Erdmasse</td><td><i>G</i>·<i>M</i> = "
    "3,987·10<sup>14</sup> m<sup>3</sup>/s<sup>2</sup></td></tr>"
    "<tr><td>Beschleunigung im Abstand <i>r</i> vom Erdmittelpunkt</td>"
    "<td><i>a</i> = <i>G</i>·<i>M</i> / <i>r</i><sup>2</sup></td></tr>"
    "</table>"
    "<p style=\"margin-top: 4px;\">Die Erde ruht und zieht wie eine Punktmasse. "
    "Ohne Luftwiderstand und Erddrehung; Zeitschritt 0,2 s.</p>";

std::string InfoPageText() {
    // The leading std::string makes each + a string concatenation; two plain character pointers
    // cannot be added.
    return std::string("<h2>") + InfoTitle + "</h2>" + InfoColumn + "<p>" + InfoCaption + "</p>" +
           InfoConstants;
}

}  // namespace radedi

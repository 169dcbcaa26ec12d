"""Tramonta's launch-window chart page in headless Chromium: "Startfenster-
Diagramm" opens the chart of the window "Startfenster" shows with the
keyboard on it (the time it takes is printed), a click on the field fills
"eigene Werte" with that start date, its Kick 1 and the Kick 2 date, the
arrow keys move the marker and Return takes it, Tab stays on the page, and
"Zurück zur Simulation" closes it; a screenshot.

Usage: chart_page_test.py TRAMONTA_HTML SCREENSHOT_PNG [DEVICE_PIXEL_RATIO]"""
import sys
import time

from page_checks import by_name, click, open_page, value

CHART = "document.querySelector('[aria-label^=\"Startfenster-Diagramm:\"]')"
PAGE = f"{CHART}.parentElement"


def main(html, screenshot, ratio=1):
    page = open_page(html, 1017, 720, ratio)
    try:
        page.wait_for(f"document.activeElement === {by_name('Simulation')}", what="the page")
        click(page, "Simulation")
        click(page, "Startfenster")
        page.wait_for(f"{by_name('Startdatum')}.value === '01.11.2026'", what="Startfenster 2026")
        start = time.monotonic()
        click(page, "Startfenster-Diagramm")
        page.wait_for(f"!!{CHART}.offsetParent && document.activeElement === {CHART}",
                      what="the chart with the keyboard on it")
        seconds = time.monotonic() - start
        page.screenshot(screenshot)

        # The field's middle is the planned start; 320 days of flight lie
        # 300 of its 479 rows up from its foot.
        # (Whole pixels of the field, whatever the page's scale: the browser
        # rounds a click's place to them.)
        x, y = page.eval(f"(() => {{ const r = {CHART}.getBoundingClientRect(); "
                         "return [Math.round(r.left + r.width * 320 / 640), "
                         "Math.round(r.top + r.height * 179 / 480)]; })()")
        page.click_at(x, y)
        page.wait_for(f"{by_name('Kick 2, Datum')}.value === '17.09.2027'", what="the click taken")
        assert value(page, "Startdatum") == "01.11.2026", value(page, "Startdatum")
        kick1 = float(value(page, "Kick 1, \u0394v (m/s)").replace(",", "."))
        assert 3000 <= kick1 <= 4500, kick1
        assert page.eval(f"{by_name('eigene Werte')}.checked")

        for _ in range(3):
            page.key("ArrowLeft", 37)
        page.key("Enter", 13, "\r")
        page.wait_for(f"{by_name('Startdatum')}.value === '29.10.2026'", what="Return taking it")
        assert value(page, "Kick 2, Datum") == "14.09.2027", value(page, "Kick 2, Datum")

        # Tab reaches the page's three stops and nothing under the page (past
        # the last one the browser's own bar, the body here, may have it).
        stops = set()
        for _ in range(8):
            page.key("Tab", 9)
            stops.add(page.eval("document.activeElement.dataset.name || ''"))
            assert page.eval(f"document.activeElement === document.body || "
                             f"{PAGE}.contains(document.activeElement)"), "Tab left the page"
        assert stops >= {"Panel12", "Button18", "Button19"}, stops
        click(page, "Zur\u00fcck zur Simulation")
        page.wait_for(f"!{CHART}.offsetParent", what="the chart page to close")
        assert value(page, "Startdatum") == "29.10.2026"
    finally:
        page.close()
    print(f"ok: the chart page opened in {seconds:.2f} s, a click and Return filled "
          f"\"eigene Werte\", Tab stayed on it; screenshot {screenshot}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1)

"""Tramonta's page in headless Chromium: it opens on the information page,
every windowed control lies at its design bounds, "Simulation" leaves the
page, the kick dates read and step as DD.MM.YYYY, "Start  (Kick 1)" flies
example mission 1 (the date goes on), Pause holds the flight without using
the processor, and a screenshot.

Usage: tramonta_page_test.py TRAMONTA_HTML SOURCE_DIR SCREENSHOT_PNG"""
import datetime
import sys
import time

from devtools import Page, file_url
from page_checks import by_name, check_bounds, check_pause, click, design_bounds, value


# The name tags of the Sun, the Earth and Mars, which the orbit view places
# beside the planets at the start.
NAME_TAGS = ("Edit18", "Edit19", "Edit20")


def date(page):
    return datetime.datetime.strptime(value(page, "Datum"), "%d.%m.%Y").date()


def main(html, source_dir, screenshot):
    page = Page(file_url(html))
    try:
        page.call("Emulation.setDeviceMetricsOverride", width=1020, height=720,
                  deviceScaleFactor=1, mobile=False)
        page.call("Performance.enable")
        page.wait_for(f"document.activeElement === {by_name('Simulation')}",
                      what="the information page with its button focused")
        check_bounds(page, design_bounds(f"{source_dir}/tramonta/view"), moved=NAME_TAGS)
        click(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        start = date(page)
        assert start == datetime.date(1975, 9, 7), start

        # The kick dates read DD.MM.YYYY; Down steps the month at the caret,
        # and a typed impossible date is refused.
        kick2 = by_name("Kick 2, Datum")
        assert value(page, "Kick 2, Datum") == "04.07.1976", value(page, "Kick 2, Datum")
        page.eval(f"{kick2}.focus(); {kick2}.setSelectionRange(3, 5)")
        page.key("ArrowDown", 40)
        assert value(page, "Kick 2, Datum") == "04.06.1976", value(page, "Kick 2, Datum")
        page.eval(f"{kick2}.select()")
        page.type_text("31.02.1976")
        page.key("Tab", 9)
        assert value(page, "Kick 2, Datum") == "04.06.1976", value(page, "Kick 2, Datum")
        page.eval(f"{kick2}.focus(); {kick2}.setSelectionRange(3, 5)")
        page.key("ArrowUp", 38)
        assert value(page, "Kick 2, Datum") == "04.07.1976", value(page, "Kick 2, Datum")

        click(page, "Start (Kick 1)")
        page.wait_for(f"{by_name('Datum')}.value !== '07.09.1975'", what="the flight", timeout=60)
        end = time.monotonic() + 120
        while (date(page) - start).days < 20:
            assert time.monotonic() < end, f"the flight reached only {date(page)}"
            time.sleep(0.2)

        held, paused_cpu = check_pause(page, "Datum")
        page.screenshot(screenshot)
        print(f"ok: flew from {start} to {held}, the pause used {paused_cpu * 1000:.0f} ms "
              f"of CPU in 2 s; screenshot {screenshot}")
    finally:
        page.close()


if __name__ == "__main__":
    main(*sys.argv[1:4])

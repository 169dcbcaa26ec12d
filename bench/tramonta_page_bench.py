"""Times Tramonta's page, tramonta.html, in headless Chromium as a user would
drive it: how long it takes to open, and example mission 1 flown at the
fastest pace from "Start  (Kick 1)" to the pause at the Kick 4 date, each
kick fired at its pause, as the window benchmark does. Prints "name value"
lines: the page's open time (navigation to first paint, and to the
information page's button ready for the keyboard) and the flight's wall time
and the page's main-thread busy time.

Usage: tramonta_page_bench.py TRAMONTA_HTML SOURCE_DIR"""
import os
import sys
import time


def main(html, source_dir):
    sys.path.insert(0, os.path.join(source_dir, "web"))
    from devtools import Page, file_url
    from page_checks import by_name, click

    page = Page("about:blank")
    try:
        page.call("Emulation.setDeviceMetricsOverride", width=1020, height=720,
                  deviceScaleFactor=1, mobile=False)
        page.call("Performance.enable")
        opened = time.monotonic()
        page.call("Page.navigate", url=file_url(html))
        page.wait_for(f"document.activeElement === {by_name('Simulation')}", timeout=60,
                      what="the information page with its button focused")
        ready = time.monotonic() - opened
        paint = page.eval("(performance.getEntriesByName('first-paint')[0] || {}).startTime")

        click(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        assert page.eval(f"{by_name('Beispiel 1  (1975)')}.checked"), "example 1 is not chosen"
        pace = page.eval("(() => { const e = document.querySelector('input[type=range]'); "
                         "return [e.value, e.max]; })()")
        assert pace[0] == pace[1], f"the pace is {pace[0]} of {pace[1]}, not the fastest"

        weiter = by_name("Weiter")
        shown = f"!!({weiter} && {weiter}.offsetParent)"
        busy = page.cpu_seconds()
        start = time.monotonic()
        click(page, "Start (Kick 1)")
        for kick in ("Kick 2", "Kick 3", None):
            page.wait_for(shown, timeout=600, what=f"the pause before {kick or 'Kick 4'}")
            if kick:
                click(page, kick)
                page.wait_for(f"!({shown})", what=f"{kick} fired")
        seconds = time.monotonic() - start
        cpu = page.cpu_seconds() - busy
        print(f"page_first_paint_seconds {paint / 1000:.3f}" if paint else
              "page_first_paint_seconds nan")
        print(f"page_open_seconds {ready:.3f}")
        print(f"page_seconds {seconds:.3f}")
        print(f"page_cpu_seconds {cpu:.3f}")
    finally:
        page.close()


if __name__ == "__main__":
    main(*sys.argv[1:3])

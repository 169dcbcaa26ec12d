"""Radedi's page in headless Chromium: every windowed control at its design
bounds, the Earth view named, the start height typed and by the arrow keys, the range of a throw of 20000 km/h from 400 km, a speed that is no
number in the message box, the information screen, a throw of 28000 km/h
that goes round the Earth, Pause that holds the run without using the
processor, "Ende" and "Neu starten", and a screenshot. On a screen of two device pixels to the
CSS pixel the controls keep their bounds and the captions are drawn at the
screen's resolution, while the Earth's picture is enlarged pixel by pixel.

Usage: radedi_page_test.py RADEDI_HTML SOURCE_DIR SCREENSHOT_PNG"""
import sys
import time

from page_checks import (by_name, check_pause, click, fine_detail, open_window, pictures,
                         read_text, value)

# What a screen reader reads on the drawing area: Label1, the range.
RANGE = ("Array.from(document.querySelectorAll('[data-name=Panel1] span'))"
         ".map(s => s.textContent).join('').trim()")


def range_text(page):
    return page.eval(RANGE)


def select_speed(page):
    """Focuses the speed box with its text selected, so typing replaces it."""
    page.eval(f"(() => {{ const e = {by_name('Startgeschwindigkeit km/h')}; "
              "e.focus(); e.select(); })()")


def trail_round_the_earth(page):
    """True when the trail (white) has passed right of, below and left of the
    Earth's picture and come back above it, left of the start point (at the
    largest zoom the Earth's centre is at 320, 240, the orbit's radius is
    about 192 pixels, the picture's 180)."""
    return page.eval("""(() => {
        const c = document.querySelector('[data-name=Panel1] canvas').getContext('2d');
        const white = (x, y, w, h) => { const d = c.getImageData(x, y, w, h).data;
          for (let i = 0; i < d.length; i += 4)
            if (d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 255) return true;
          return false; };
        return white(502, 220, 30, 40) && white(300, 422, 40, 30) &&
               white(108, 220, 30, 40) && white(262, 40, 36, 20);
      })()""")


def check_high_density(html, source_dir):
    page = open_window(html, 993, 705, "Start", f"{source_dir}/radedi/view", ratio=2)
    try:
        caption = fine_detail(page, "GroupBox1", (0, 0, 80, 16))  # "Eingabe"
        earth = fine_detail(page, "Panel1", (200, 200, 100, 100))
        assert caption > 0.05 and earth == 0, (caption, earth)
    finally:
        page.close()


def check_height_by_keys(page):
    """The start height typed into its box moves the bar; the bar's arrow
    keys move it by single kilometres, shown in the box; back to 400."""
    box, bar = by_name("Starthöhe km"), by_name("Starthöhe")
    page.eval(f"{box}.focus(); {box}.select()")
    page.type_text("750")
    page.wait_for(f"{bar}.value === '750'", what="the bar at a typed 750 km")
    page.eval(f"{bar}.focus()")
    page.key("ArrowLeft", 37)
    page.wait_for(f"{box}.value === '749'", what="the box at 749 km after ArrowLeft")
    page.eval(f"{box}.focus(); {box}.select()")
    page.type_text("400")
    page.wait_for(f"{bar}.value === '400'", what="the bar back at 400 km")


def main(html, source_dir, screenshot):
    page = open_window(html, 993, 705, "Start", f"{source_dir}/radedi/view")
    try:
        assert value(page, "Starthöhe km") == "400", value(page, "Starthöhe km")
        # The Earth view, drawn on a canvas, says what it shows.
        assert [n.split(":")[0] for n in pictures(page)] == ["Erdansicht"], pictures(page)
        check_height_by_keys(page)

        # The start values: lands within the first quarter turn.
        click(page, "Start")
        page.wait_for(f"{RANGE}.startsWith('Wurfweite')", timeout=60, what="the landing")
        assert range_text(page) == "Wurfweite = 2387 Km", range_text(page)
        distance = int(value(page, "Entfernung zum Erdmittelpunkt km"))
        assert 6370 < distance <= 6378, distance
        assert page.eval(f"{by_name('Pause')}.disabled"), "Pause stays enabled after landing"

        # A speed that is no number: the message box, closed with Enter.
        select_speed(page)
        page.type_text("zwanzig")
        click(page, "Start")
        message = page.wait_for("document.querySelector('dialog[open]') && "
                                "document.querySelector('dialog[open]').innerText", what="the box")
        assert "'zwanzig' ist kein gültiger Gleitkommawert" in message, message
        page.key("Enter", 13, "\r")
        page.wait_for("!document.querySelector('dialog')", what="the box to close")

        # The information screen takes the keyboard; its button leaves it.
        click(page, "Info")
        page.wait_for(f"document.activeElement === {by_name('zurück zur Simulation')}",
                      what="the information screen's button focused")
        assert page.eval(f"{by_name('Start')}.closest('[inert]') !== null"), "Start is reachable"
        read = read_text(page)  # its text, over its picture
        assert read["heading"][:2] == ["Vom waagerechten Wurf zur Umlaufbahn",
                                       "Der waagerechte Wurf"], read
        assert read["paragraph"][0].startswith("Ein waagerecht geworfener Stein behält"), read
        page.key("Enter", 13, "\r")
        page.wait_for(f"!{by_name('zurück zur Simulation')}.offsetParent", what="the window")

        # 28000 km/h at the fastest pace goes once round the Earth and on.
        select_speed(page)
        page.type_text("28000")
        page.eval(f"{by_name('Simulationsgeschwindigkeit')}.focus()")
        page.key("End", 35)
        assert page.eval(f"{by_name('Simulationsgeschwindigkeit')}.value") == "100"
        click(page, "Start")
        end = time.monotonic() + 120
        while not trail_round_the_earth(page):
            assert time.monotonic() < end, "the trail did not go round the Earth"
            assert not range_text(page).startswith("Wurfweite"), range_text(page)
            shown = value(page, "Entfernung zum Erdmittelpunkt km")
            assert shown == "" or int(shown) > 6378, f"distance {shown} km"
            time.sleep(0.2)

        # Pause holds the run at once and the page rests; Weiter goes on.
        held, paused_cpu = check_pause(page, "Geschwindigkeit km/h")
        page.screenshot(screenshot)
        click(page, "Weiter")
        page.wait_for(f"{by_name('Geschwindigkeit km/h')}.value !== {held!r}", what="the run again")

        # Ende ends the run and the program; the page offers to start it
        # again, which brings back the window.
        click(page, "Ende")
        page.wait_for("document.body.innerText.includes('Das Programm ist beendet')",
                      what="the end of the program")
        again = page.eval("(() => { const b = document.activeElement; const r = "
                          "b.getBoundingClientRect(); return [b.textContent, "
                          "r.left + r.width / 2, r.top + r.height / 2]; })()")
        assert again[0] == "Neu starten", again
        page.click_at(*again[1:])
        page.wait_for(f"document.activeElement === {by_name('Start')}", what="the program again")
    finally:
        page.close()
    check_high_density(html, source_dir)
    print(f"ok: Wurfweite = 2387 Km, round the Earth, the pause used "
          f"{paused_cpu * 1000:.0f} ms of CPU in 2 s; sharp at a ratio of 2; "
          f"screenshot {screenshot}")


if __name__ == "__main__":
    main(*sys.argv[1:4])

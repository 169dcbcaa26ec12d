"""Tramonta's page on the school's devices, in one headless Chromium with
their screens and touch: a Chromebook, laptops at 125 % and 150 %, an iPad
held upright and across, a phone. On each the window is scaled as a whole
(its proportions kept, never more than twice), in view without scrolling
where the screen's height allows, its canvases at the screen's resolution;
a screenshot of each. A change of the pixel ratio draws the captions sharp
again at once. On the iPad every control has a touch target of 24 CSS pixels
square (each arrow of a spinner one of its own), measured from
the layout, or, for a date's spin arrows too small upright, the buttons of
the stepper a tapped date shows; and so on Radedi's page. By taps alone,
the date spin buttons step the day first, the stepper each part, Tab shows
no stepper, ArrowUp steps 31.12. into the new year, and Beispiel 2 flies
through its four kicks with the iPad turned at the Kick 3 pause; after Kick 3
the page, hidden behind another tab, keeps to a slow pace and carries on
when shown again.

Usage: devices_page_test.py TRAMONTA_HTML RADEDI_HTML SOURCE_DIR SCREENSHOT_FOLDER"""
import os
import sys
import time

from page_checks import by_name, check_bounds, design_bounds, fine_detail, open_page, value
from touch_targets import small_targets, target_sizes
from tramonta_page_test import NAME_TAGS, fly_example

# name, CSS width and height of the browser's viewport (the screen less the
# browser's own bars where it has them), device pixel ratio, touch, whole
# window in view
DEVICES = (
    ("chromebook", 1366, 650, 1, False, True),
    ("laptop_125", 1536, 730, 1.25, False, True),
    ("laptop_150", 1280, 600, 1.5, False, True),
    ("ipad_upright", 810, 1080, 2, True, True),
    ("ipad_across", 1080, 810, 2, True, True),
    ("phone", 390, 844, 3, True, False),
)

DESIGN = (1017, 713)


def set_device(page, width, height, ratio, touch):
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
              deviceScaleFactor=ratio, mobile=touch)
    page.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5)
    page.wait_for(f"innerWidth === {width} && devicePixelRatio === {ratio}",
                  what=f"the screen {width} x {height}")


def layout(page):
    """The window's scale, its box in the page, the viewport, and each
    canvas's pixels to its CSS pixels."""
    return page.eval("""(() => {
        const k = +document.querySelector('[data-scale]').dataset.scale;
        const form = document.querySelector('[data-scale] > div').getBoundingClientRect();
        const canvases = Array.from(document.querySelectorAll('canvas')).filter(
          c => c.getClientRects().length).map(c => {
            const r = c.getBoundingClientRect();
            return [c.width / r.width, c.height / r.height, r.width, r.height];
          });
        return {scale: k, left: form.left, top: form.top + scrollY, width: form.width,
                height: form.height, viewWidth: document.documentElement.clientWidth,
                viewHeight: innerHeight, canvases};
      })()""")


def check_device(page, name, width, height, ratio, in_view):
    """The window fills the screen's width or height, keeps its proportions,
    lies in view where asked, the full screen button beside or below it,
    and its canvases have the screen's resolution."""
    page.wait_for(f"Math.abs(document.querySelector('[data-scale] > div')"
                  f".getBoundingClientRect().width - {width}) < 1 || "
                  f"Math.abs(document.querySelector('[data-scale] > div')"
                  f".getBoundingClientRect().height - {height}) < 1 || "
                  f"+document.querySelector('[data-scale]').dataset.scale === 2",
                  what=f"the window fitted on the {name}")
    got = layout(page)
    k = got["scale"]
    assert 0 < k <= 2, (name, got)
    assert abs(got["width"] / got["height"] - DESIGN[0] / DESIGN[1]) < 0.01, (name, got)
    assert got["left"] >= 0 and got["left"] + got["width"] <= got["viewWidth"] + 0.5, (name, got)
    # The full screen button lies outside the window.
    button = page.eval("(() => { const b = Array.from(document.querySelectorAll('body > button'))"
                       ".find(b => b.textContent === 'Vollbild'); if (!b || !b.getClientRects().length) "
                       "return null; const r = b.getBoundingClientRect(); "
                       "return [r.left, r.top + scrollY, r.right, r.bottom + scrollY]; })()")
    assert button, f"no full screen button on the {name}"
    assert (button[2] <= got["left"] or button[0] >= got["left"] + got["width"] or
            button[1] >= got["top"] + got["height"]), (name, button, got)
    if in_view:
        assert got["top"] + got["height"] <= got["viewHeight"] + 0.5, (name, got)
    else:  # as wide as the screen, the page scrolling down
        assert abs(got["width"] - got["viewWidth"]) < 1, (name, got)
    # Every canvas has (within a pixel's rounding) ratio × scale pixels to
    # its design pixel, that is the screen's ratio to the CSS pixel.
    wrong = [c for c in got["canvases"]
             if k * ratio > 1 and (abs(c[0] - ratio) * c[2] > 1.5 or abs(c[1] - ratio) * c[3] > 1.5)]
    assert not wrong, (name, k, wrong)
    return k


def check_sharp_after_ratio_change(page, folder):
    """From a ratio of 1 to 2 at the design size: the captions of the kick
    panel are drawn again at the new resolution without anything else
    repainting them."""
    set_device(page, 1017, 800, 1, False)
    page.wait_for("+document.querySelector('[data-scale]').dataset.scale === 1")
    set_device(page, 1017, 800, 2, False)
    # Headless, the page renders no frame of its own accord, and media
    # queries are evaluated with a frame; a screenshot renders one.
    page.screenshot(os.path.join(folder, "devices_ratio_2.png"))
    page.wait_for("(c => c.width === 2 * parseFloat(c.style.width))"
                  "(document.querySelector('[data-name=Panel2] > canvas'))",
                  what="the kick panel at twice the resolution")
    end = time.monotonic() + 10
    while (caption := fine_detail(page, "Panel2", (28, 8, 224, 16))) <= 0.05:
        assert time.monotonic() < end, f"the caption stays blurry: {caption}"
        time.sleep(0.1)


def center(page, expression):
    return page.eval(f"(() => {{ const r = ({expression}).getBoundingClientRect(); "
                     "return [r.left + r.width / 2, r.top + r.height / 2]; })()")


def tap_at(page, x, y):
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def tap(page, name):
    tap_at(page, *center(page, by_name(name)))


# The names of the buttons of a date's stepper, shown while a touch gave
# the date the focus.
STEPPER = ("Einen Tag später", "Einen Tag früher", "Einen Monat später", "Einen Monat früher",
           "Ein Jahr später", "Ein Jahr früher")
STEPPER_SHOWN = "(s => !!s && s.getClientRects().length > 0)(document.querySelector('[data-stepper]'))"


def tap_beside(page):
    """A tap on the page's bottom left corner, beside the window."""
    tap_at(page, 4, page.eval("innerHeight") - 4)


def check_stepper_targets(page, date, screenshot=None):
    """The date, tapped, shows its stepper, named after it, each of its
    buttons a target of 24 CSS pixels square (a screenshot then, if asked);
    a tap beside the window takes the focus and the stepper away, the date
    as it was."""
    before = value(page, date)
    tap(page, date)
    page.wait_for(STEPPER_SHOWN, what=f"the stepper of {date}")
    label = page.eval("document.querySelector('[data-stepper]').getAttribute('aria-label')")
    assert label == f"{date} stellen", label
    sizes = target_sizes(page, list(STEPPER))
    small = {name: sizes.get(name, 0) for name in STEPPER if sizes.get(name, 0) < 24}
    assert not small, f"the stepper of {date} has targets too small: {small}"
    if screenshot:
        page.screenshot(screenshot)
    tap_beside(page)
    page.wait_for(f"!{STEPPER_SHOWN}", what=f"the stepper of {date} gone")
    assert value(page, date) == before, (date, before, value(page, date))


def check_targets(page, program, leave_out=()):
    """Every control's touch target is at least 24 CSS pixels square on the
    iPad, held across and upright (those in `leave_out` aside), or else has
    an equivalent that is: a date's spin arrow its date's stepper. Returns
    the dates whose arrows need it."""
    stepped = set()
    for width, height in ((1080, 810), (810, 1080)):
        set_device(page, width, height, 2, True)
        page.wait_for("Math.abs(document.querySelector('[data-scale] > div')"
                      f".getBoundingClientRect().width - {width}) < 1", what=f"{program} fitted")
        small = small_targets(page, leave_out)
        dates = sorted({key[:-2] for key in small if key[-1] in "\u25B2\u25BC"})
        for date in dates:
            check_stepper_targets(page, date)
        stepped.update(dates)
        rest = {key: side for key, side in small.items() if key[:-2] not in dates}
        assert not rest, f"{program}'s targets too small at {width} x {height}: {rest}"
    return stepped


def check_radedi_targets(html):
    """Radedi's controls, its Earth sizes among them, on the iPad."""
    page = open_page(html, 1080, 810)
    try:
        page.wait_for(f"!!{by_name('Start')}", what="Radedi's window")
        check_targets(page, "Radedi")
    finally:
        page.close()


def check_dates(page):
    """Kick 2's date at 31.12.2003: a first tap on its upper spin button
    steps the day into the new year, the lower one back; Tab into it and
    ArrowUp steps the day, with no stepper shown, a month's ArrowUp keeps
    the day in the month. Tapped, the date's stepper steps each part both
    ways, a month or a year keeping the day where the new month has it."""
    kick2 = by_name("Kick 2, Datum")

    def set_to(text):
        page.eval(f"document.activeElement.blur(); {kick2}.value = {kick2}.dataset.valid = "
                  f"{text!r}")

    rows = (("tap \u25B2", "31.12.2003", "01.01.2004"),
            ("tap \u25BC", "01.01.2004", "31.12.2003"),
            ("Tab, ArrowUp", "31.12.2003", "01.01.2004"),
            ("month ArrowUp", "31.01.2004", "29.02.2004"),
            ("Einen Tag später", "31.12.2003", "01.01.2004"),
            ("Einen Tag früher", "01.01.2004", "31.12.2003"),
            ("Einen Monat später", "31.01.2004", "29.02.2004"),
            ("Einen Monat früher", "31.03.2004", "29.02.2004"),
            ("Ein Jahr später", "29.02.2004", "28.02.2005"),
            ("Ein Jahr früher", "29.02.2004", "28.02.2003"))
    for how, before, after in rows:
        set_to(before)
        if how in STEPPER:
            tap(page, "Kick 2, Datum")
            page.wait_for(STEPPER_SHOWN, what="the stepper of Kick 2, Datum")
            tap_at(page, *center(page, f"document.querySelector('[data-name=\"{how}\"]')"))
        elif how.startswith("tap"):
            button = "firstChild" if "\u25B2" in how else "lastChild"
            tap_at(page, *center(page, f"{kick2}.nextElementSibling.{button}"))
        elif how.startswith("Tab"):
            page.eval(f"(t => Array.from(document.querySelectorAll('input,button,[tabindex]'))"
                      f".find(e => e.tabIndex === t - 1).focus())({kick2}.tabIndex)")
            page.key("Tab", 9)
            assert page.eval(f"document.activeElement === {kick2}"), "Tab went elsewhere"
            assert not page.eval(STEPPER_SHOWN), "a stepper for the keyboard"
            page.key("ArrowUp", 38)
        else:
            page.eval(f"{kick2}.focus(); {kick2}.setSelectionRange(3, 5)")
            page.key("ArrowUp", 38)
        got = value(page, "Kick 2, Datum")
        assert got == after, f"{how} on {before}: {got}, not {after}"
    tap_beside(page)


def check_hidden(page):
    """At full pace a page behind another tab uses little processor and its
    flight goes on, slowly; shown again, it runs at its pace."""
    tab = page.call("Target.createTarget", url="about:blank")["targetId"]
    try:
        page.wait_for("document.hidden", what="the page hidden")
        busy = page.cpu_seconds()
        time.sleep(3)
        hidden_cpu = page.cpu_seconds() - busy
        assert hidden_cpu < 0.3, f"the hidden page used {hidden_cpu:.2f} s of 3 s"
    finally:
        page.call("Target.closeTarget", targetId=tab)
    page.wait_for("!document.hidden", what="the page shown")
    before = value(page, "Datum")
    page.wait_for(f"{by_name('Datum')}.value !== {before!r}", what="the flight after the hidden tab")
    return hidden_cpu


def main(html, radedi_html, source_dir, folder):
    page = open_page(html, 1366, 768)
    bounds = design_bounds(f"{source_dir}/tramonta/view")
    scales = {}
    try:
        page.wait_for(f"document.activeElement === {by_name('Simulation')}", what="the page")
        for name, width, height, ratio, touch, in_view in DEVICES:
            set_device(page, width, height, ratio, touch)
            scales[name] = check_device(page, name, width, height, ratio, in_view)
            check_bounds(page, bounds, NAME_TAGS)
            page.screenshot(os.path.join(folder, f"devices_{name}.png"))
        check_sharp_after_ratio_change(page, folder)

        # The iPad upright, by taps alone; turned across for Kick 3 and 4.
        set_device(page, 810, 1080, 2, True)
        tap(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        tags = [page.eval(f"document.querySelector('[data-name={n}]').getAttribute('aria-label')")
                for n in NAME_TAGS]  # which follow the planets
        stepped = check_targets(page, "Tramonta", tags)
        check_dates(page)
        check_stepper_targets(page, "Kick 3, Datum", os.path.join(folder, "devices_ipad_stepper.png"))
        hidden = []

        def press(page, name):
            if name == "Kick 3":
                set_device(page, 1080, 810, 2, True)
                check_device(page, "turned iPad", 1080, 810, 2, True)
            tap(page, name)
            if name == "Kick 3":
                page.call("Performance.enable")
                hidden.append(check_hidden(page))

        seen = fly_example(page, 2, source_dir, press)
        hidden_cpu = hidden[0]
        page.screenshot(os.path.join(folder, "devices_ipad_flown.png"))
    finally:
        page.close()
    check_radedi_targets(radedi_html)
    print("ok: scales " + ", ".join(f"{n} {k:.3f}" for n, k in scales.items()) +
          "; steppers for the short spin arrows of " + (", ".join(sorted(stepped)) or "none") +
          "; Beispiel 2 by taps, paused " +
          ", ".join(f"for {k} on {d} at {km * 1e6:,.0f} km" for k, (d, km) in seen.items()) +
          f"; hidden, the flight used {hidden_cpu * 1000:.0f} ms of CPU in 3 s")


if __name__ == "__main__":
    main(*sys.argv[1:5])

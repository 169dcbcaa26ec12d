"""Tramonta's page in headless Chromium: it opens on the information page,
every windowed control lies at its design bounds, the program's icons are
the page's, "Simulation" leaves the page with the keyboard on "Start
(Kick 1)", Tab stays out of the folded mission panel and out of the rows
under the escape-speed notice, the kick dates read and step as
DD.MM.YYYY; "Startfenster" fills the boxes with the mission of the window
its year box shows, typed or stepped; "Beispiel 2" flies through its kicks, each fired at its pause,
and at each pause the readouts show the desktop's texts; Pause
holds the flight without using the processor; "Daten speichern" downloads
the mission file, "Daten laden" reads a file from the file picker, and a
broken file or a speed that is no number brings its message; the save
offers the page's link carrying the mission, which opens the page with it
as "eigene Werte" and flies it, while a bad link brings the file's message
and changes nothing; a screenshot.
On a screen of two device pixels to the CSS pixel the controls keep their
bounds, and the information picture and the captions are drawn at the
screen's resolution while the orbits stay enlarged pixel by pixel.

Usage: tramonta_page_test.py TRAMONTA_HTML SOURCE_DIR SCREENSHOT_PNG"""
import datetime
import os
import re
import sys
import tempfile
import time

from page_checks import (assert_unchanged, by_name, check_pause, click, fine_detail, open_page,
                         open_window, pictures, read_text, value)

# The name tags of the Sun, the Earth and Mars, which the orbit view places
# beside the planets at the start.
NAME_TAGS = ("Edit18", "Edit19", "Edit20")

# The mission's inputs in the order of the mission file's lines.
MISSION_BOXES = ("Startdatum", "Kick 1, \u0394v (m/s)", "Kick 2, Datum", "Kick 2, \u0394v (m/s)",
                 "Kick 3, Datum", "Kick 3, \u0394v (m/s)", "Kick 4, Datum", "Kick 4, \u0394v (m/s)")

# How long a stage of a flight may take in the page on a busy machine.
STAGE_SECONDS = 400


def date(page):
    return datetime.datetime.strptime(value(page, "Datum"), "%d.%m.%Y").date()


def million_km(page, name):
    """A distance readout in millions of km ("0,123" or "0,123 Mill")."""
    text = value(page, name).split()[0]
    return float(text.replace(".", "").replace(",", "."))


def shown(page, name):
    return page.eval(f"!!({by_name(name)} && {by_name(name)}.offsetParent)")


def wait_for_kick_pause(page, kick):
    """Waits until the flight pauses for `kick` ("Weiter" shows)."""
    end = time.monotonic() + STAGE_SECONDS
    while not shown(page, "Weiter"):
        assert time.monotonic() < end, f"no pause for {kick} by {date(page)}"
        time.sleep(0.3)


def message(page):
    """The text of the open message box, closed with Enter."""
    text = page.wait_for("document.querySelector('dialog[open]') && "
                         "document.querySelector('dialog[open]').innerText", what="the box")
    page.key("Enter", 13, "\r")
    page.wait_for("!document.querySelector('dialog')", what="the box to close")
    return text


def click_shown_button(page, caption):
    """Clicks the push button with the caption that is shown (a radio button
    of the mission panel has the same name)."""
    r = page.eval("(() => { const b = Array.from(document.querySelectorAll('button')).find(b => "
                  f"b.offsetParent && b.textContent.trim() === {caption!r}); "
                  "const r = b.getBoundingClientRect(); "
                  "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    page.click_at(*r)


def mission(page):
    return [value(page, name) for name in MISSION_BOXES]


def chosen(page):
    """The mission panel's choice that is checked (the zoom's 1x and 4x aside)."""
    return [c for c in page.eval("Array.from(document.querySelectorAll('input[type=radio]'))"
                     ".filter(r => r.checked && r.labels.length)"
                     ".map(r => r.labels[0].textContent.trim())") if c not in ("1x", "4x")]


def check_dates(page):
    """The kick dates read DD.MM.YYYY; Down steps the month at the caret, a
    typed impossible date is refused, and the upper spin button steps the
    month at the caret on, showing no stepper for the mouse."""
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
    up = page.eval(f"(() => {{ const r = {kick2}.nextElementSibling.firstChild"
                   ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    page.click_at(*up)
    assert value(page, "Kick 2, Datum") == "04.07.1976", value(page, "Kick 2, Datum")
    # The stepper a touch brings stays away from a mouse's click.
    page.eval(f"{kick2}.blur()")
    click(page, "Kick 2, Datum")
    assert page.eval(f"document.activeElement === {kick2}"), "the click missed the date"
    assert not page.eval("!!document.querySelector('[data-stepper]')?.getClientRects().length")
    page.eval(f"{kick2}.blur()")


READOUTS = ("Datum", "Geschwindigkeit (m/s)", "Entfernung zum Mars (km)",
            "Entfernung zur Erde (km)", "Reisezeiten zum Mars", "Reisezeiten beim Mars",
            "Reisezeiten zur Erde", "Reisezeiten gesamt", "Startdatum")


def check_accessible(page):
    """What a screen reader finds: no part of the window that takes the keys
    for itself (role=application), the readouts read-only, a date's value
    as the date, the orbit view named as a picture; the speed
    changes bring up a touch screen's number keys."""
    assert not page.eval("!!document.querySelector('[role=application]')"), "role=application"
    writable = [n for n in READOUTS if not page.eval(f"{by_name(n)}.readOnly")]
    assert not writable, f"readouts that take typing: {writable}"
    numeric = [page.eval(f"{by_name(n)}.inputMode") for n in MISSION_BOXES if "v (m/s)" in n]
    assert numeric == ["decimal"] * 4, numeric
    assert page.eval(f"{by_name('Datei')}.inputMode") == "", "the file's name as a number"
    kick2 = by_name("Kick 2, Datum")
    said = page.eval(f"[{kick2}.getAttribute('aria-valuetext'), {kick2}.value]")
    assert said[0] == said[1], said
    # The pictures drawn on the canvases say what they show; the zoom, which
    # shows only in a flight with "Planetenzoom", is not read while hidden.
    named = pictures(page)
    assert [n.split(":")[0] for n in named] == ["Bahnansicht"], named


def check_spinners(page):
    """The start date's spinners tell a screen reader their values, as the
    date shows them, from the start, after a mission is chosen, and after
    a day stepped past the month's end has stepped the month."""
    def agree(how):
        nodes = page.call("Accessibility.getFullAXTree")["nodes"]
        got = {n["name"]["value"]: n.get("value", {}).get("value") for n in nodes
               if n.get("role", {}).get("value") == "spinbutton" and not n.get("ignored")
               and n.get("name", {}).get("value") in ("Starttag", "Startmonat", "Startjahr")}
        said = {n: page.eval(f"{by_name(n)}.getAttribute('aria-valuetext')") for n in got}
        day, month, year = value(page, "Startdatum").split(".")
        shown = {"Starttag": int(day), "Startmonat": int(month), "Startjahr": int(year)}
        assert got == shown and said == {n: str(v) for n, v in shown.items()}, (how, got, said)
        return month

    agree("at the start")
    click(page, "Beispiel 2  (2003)")
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('2003')", what="Beispiel 2")
    month = agree("Beispiel 2")
    page.eval(f"{by_name('Starttag')}.focus()")
    for _ in range(32):
        page.key("ArrowUp", 38)
        if value(page, "Startdatum").split(".")[1] != month:
            break
    assert agree("past the month's end") != month
    click(page, "Beispiel 1  (1975)")  # so that choosing Beispiel 2 starts it afresh
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('1975')", what="Beispiel 1")


# The example missions whose readouts the page is checked by, and their
# choices in the mission panel.
EXAMPLES = {1: "Beispiel 1  (1975)", 2: "Beispiel 2  (2003)", 7: "Beispiel 7  (2022)"}

# What the desktop's window shows at the kick pauses of these examples,
# written by its kick-pause readouts program.
DESKTOP_READOUTS = "tests/tramonta/golden/kick_pause_readouts.csv"


def desktop_readouts(source_dir, example):
    """The desktop's readouts at the kick pauses of `example`:
    {"Kick 2": {readout's name: text, ...}, ...}."""
    with open(os.path.join(source_dir, DESKTOP_READOUTS), encoding="utf-8") as f:
        header, *rows = [line.rstrip("\n").split(";") for line in f]
    pauses = {f"Kick {r[1]}": dict(zip(header[2:], r[2:])) for r in rows if r[0] == str(example)}
    assert list(pauses) == ["Kick 2", "Kick 3", "Kick 4"], (example, pauses)
    return pauses


def fly_example(page, example, source_dir, press=click):
    """A Beispiel through its kicks, each fired at its pause, the controls
    pressed by `press` (page, name). At each pause the date, the speed and
    the distances read as the desktop's, every character. Returns the date
    and the distance to Mars (at Kick 4 to the Earth), in millions of km, at
    each pause."""
    desktop = desktop_readouts(source_dir, example)
    press(page, EXAMPLES[example])
    year = EXAMPLES[example][-5:-1]
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('{year}')", what=EXAMPLES[example])
    press(page, "Start (Kick 1)")
    seen = {}
    for kick, want in desktop.items():
        wait_for_kick_pause(page, kick)
        shown = {name: value(page, name) for name in want}
        assert shown == want, f"Beispiel {example} at its {kick} pause: page {shown}, desktop {want}"
        near = "Entfernung zur Erde (km)" if kick == "Kick 4" else "Entfernung zum Mars (km)"
        seen[kick] = (date(page), million_km(page, near))
        if kick == "Kick 4":
            total = value(page, "Reisezeiten gesamt")
            assert re.fullmatch(r"\d+ T(age|\.)", total.strip()), total
        press(page, kick)
        page.wait_for(f"!{by_name('Weiter')}.offsetParent", what=f"the flight after {kick}")
    return seen


def check_files(page, folder):
    """"Daten speichern" downloads the eight CR LF lines, under the last part
    of a name typed as on a desktop; "Daten laden" reads
    them back from the file picker into the boxes, and the "Datei" box names
    the file; a cancelled picker and a file of three lines change no box, the
    file with the reader's message."""
    page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    page.call("Page.setInterceptFileChooserDialog", enabled=True)
    saved = mission(page)
    # The box names the page's file, as typed on a desktop it saves under
    # the name's last part.
    assert value(page, "Datei") == "Mission.txt", value(page, "Datei")
    file_box = by_name("Datei")
    click(page, "Daten speichern")  # the choice, which unfolds the panel and shows its button
    page.eval(f"{file_box}.focus(); {file_box}.select()")
    assert page.eval(f"document.activeElement === {file_box}"), "the file's box takes no keys"
    page.type_text("D:\\Ordner\\Mission.txt")
    click_shown_button(page, "Daten speichern")
    file = os.path.join(folder, "Mission.txt")
    end = time.monotonic() + 30
    while not os.path.exists(file):
        assert time.monotonic() < end, "no download"
        time.sleep(0.1)
    with open(file, "rb") as f:
        got = f.read()
    assert got == "".join(v + "\r\n" for v in saved).encode(), ("the downloaded file", got, saved)
    offered = message(page)
    assert offered.startswith("Link zu dieser Mission"), offered
    link = next(w for w in offered.split() if w.startswith("file://"))
    assert value(page, "Datei") == "Mission.txt", value(page, "Datei")

    click(page, "Beispiel 1  (1975)")
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('1975')", what="Beispiel 1")
    os.rename(file, os.path.join(folder, "Zurück.txt"))

    def load(name):
        click(page, "Daten laden")  # the choice, which shows its button
        click_shown_button(page, "Daten laden")
        chooser = page.wait_event("Page.fileChooserOpened")
        page.call("DOM.setFileInputFiles", files=[os.path.join(folder, name)],
                  backendNodeId=chooser["backendNodeId"])

    # A cancelled picker leaves everything as it is, and the page answers.
    before = mission(page), value(page, "Datei")
    click(page, "Daten laden")
    click_shown_button(page, "Daten laden")
    page.wait_event("Page.fileChooserOpened")
    page.eval("document.querySelector('input[type=file]').dispatchEvent(new Event('cancel'))")
    assert (mission(page), value(page, "Datei")) == before, "a cancelled picker changed a box"
    assert_unchanged(lambda: (mission(page), value(page, "Datei")), 1,
                     "a cancelled picker changed a box")
    click(page, "Beispiel 2  (2003)")
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('2003')", what="the page after a cancel")
    click(page, "Beispiel 1  (1975)")
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('1975')", what="Beispiel 1")

    load("Zurück.txt")
    page.wait_for(f"{by_name('Datei')}.value === 'Zurück.txt'", what="the file's name")
    assert mission(page) == saved, (mission(page), saved)

    with open(os.path.join(folder, "Kurz.txt"), "wb") as f:
        f.write(b"07.09.1975\r\n2461\r\n27.06.1976\r\n")
    load("Kurz.txt")
    text = message(page)
    assert "Listenindex überschreitet das Maximum (3)" in text, text
    assert mission(page) == saved, "a broken file changed the boxes"
    assert value(page, "Datei") == "Zurück.txt", value(page, "Datei")
    return link


def check_links(html, source_dir, offered, saved, title, opened):
    """The link offered at the save opens the page with the saved mission
    and its title under "eigene Werte", and it flies to Mars; a link with a
    bad value or a line missing brings the file's message and leaves the
    page's own start."""
    page = open_window(html, 1017, 720, "Simulation", f"{source_dir}/tramonta/view",
                       moved=NAME_TAGS, link=offered[offered.index("#"):])
    try:
        click(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        assert mission(page) == saved, (mission(page), saved)
        assert value(page, "Missionstitel") == title, value(page, "Missionstitel")
        assert chosen(page) == ["eigene Werte"], chosen(page)
        click(page, "Start (Kick 1)")
        wait_for_kick_pause(page, "Kick 2")
        near = million_km(page, "Entfernung zum Mars (km)")
        assert near < 0.3, f"the linked mission at its Kick 2 pause: {date(page)}, {near}"
    finally:
        page.close()
    good = dict(pair.split("=", 1) for pair in offered[offered.index("#") + 1:].split("&"))
    for changed, expected in ((dict(good, v2="schnell"), "'schnell' ist kein gültiger Gleitkommawert"),
                              ({k: v for k, v in good.items() if k != "d3"},
                               # as in a file cut before its fifth line, whose
                               # reader asks for Kick 3's speed first
                               "Listenindex überschreitet das Maximum (5)")):
        link = "?" + "&".join(f"{k}={v}" for k, v in changed.items())
        page = open_page(html, 1017, 720, link=link)
        try:
            text = message(page)
            assert expected in text, (link, text)
            click(page, "Simulation")
            page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
            assert mission(page) == opened, (link, mission(page), opened)
            assert chosen(page) == ["Beispiel 1  (1975)"], (link, chosen(page))
        finally:
            page.close()


def window_missions(source_dir):
    """The table of launch-window missions kept in the tree: by year, the
    boxes' texts in the order of MISSION_BOXES."""
    with open(f"{source_dir}/tramonta/model/window_missions.inc", encoding="utf-8") as f:
        rows = re.findall(r'^\{(\d+), \{"([\d.]+)", "([^"]+)", \{(\d+), (\d+), (\d+)\}, "([^"]+)", '
                          r'\{(\d+), (\d+), (\d+)\}, "([^"]+)", \{(\d+), (\d+), (\d+)\}, "([^"]+)"\}',
                          f.read(), re.M)
    day = lambda y, m, d: f"{int(d):02}.{int(m):02}.{y}"
    return {int(r[0]): [r[1], r[2], day(*r[3:6]), r[6], day(*r[7:10]), r[10], day(*r[11:14]), r[14]]
            for r in rows}


def check_window_choice(page, source_dir):
    """"Startfenster" fills the boxes with the mission of the window its year
    box shows; a year typed there chooses its window, or the nearest for a
    year without one, and the spinner's arrows step from window to window,
    telling a screen reader the year."""
    table = window_missions(source_dir)
    assert len(table) > 60, f"only {len(table)} window missions read"
    year_box, spinner = by_name("Jahr des Startfensters"), by_name("Startfenster vor oder zurück")

    def shows(year, how):
        page.wait_for(f"{by_name('Missionstitel')}.value === 'Startfenster {year}'", what=how)
        got = [mission(page), value(page, "Jahr des Startfensters"),
               page.eval(f"{spinner}.getAttribute('aria-valuenow')"), chosen(page)]
        assert got == [table[year], str(year), str(year), ["Startfenster"]], (how, got)

    click(page, "Startfenster")
    shows(2026, "the window chosen")
    for typed, year in (("1952", 1952), ("2092", 2092), ("2027", 2026)):
        click(page, "Beispiel 2  (2003)")
        page.wait_for(f"{by_name('Missionstitel')}.value === 'Mission 2'", what="Beispiel 2")
        page.eval(f"{year_box}.focus(); {year_box}.select()")
        page.type_text(typed)
        shows(year, f"{typed} typed")
    for arrow, year in ((0, 2028), (1, 2026)):
        r = page.eval(f"(() => {{ const r = {spinner}.querySelectorAll('button')[{arrow}]"
                      ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        page.click_at(*r)
        shows(year, "up" if arrow == 0 else "down")
    click(page, "Beispiel 1  (1975)")
    page.wait_for(f"{by_name('Startdatum')}.value.endsWith('1975')", what="Beispiel 1")


def tabs_into(page, box, most=80):
    """How many Tabs from "Start (Kick 1)" reach a control inside `box`
    (None if `most` do not); each step also checks that nothing stays scrolled."""
    page.eval(f"{by_name('Start (Kick 1)')}.focus()")
    for tab in range(1, most + 1):
        page.key("Tab", 9)
        # The box puts back any scroll at once: nothing stays scrolled.
        page.wait_for(f"{box}.scrollTop === 0", what=f"the box scrolled back after Tab {tab}")
        if page.eval(f"{box}.contains(document.activeElement)"):
            return tab
    return None


def check_keyboard_reach(page):
    """After "Simulation" the keyboard is on "Start (Kick 1)"; Tab reaches
    the open mission panel, and once it has folded nothing scrolls its
    cut-off part into the strip."""
    assert page.eval(f"document.activeElement === {by_name('Start (Kick 1)')}"), \
        page.eval("document.activeElement.outerHTML.slice(0, 120)")
    panel = "document.querySelector('[data-name=Panel8]')"
    reach = tabs_into(page, panel)
    assert reach, "Tab never reaches the open mission panel"
    left, top = page.eval(f"(() => {{ const r = {panel}.parentNode.getBoundingClientRect(); "
                          "return [r.left, r.top]; })()")
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=left + 100, y=top + 300)
    page.wait_for(f"{panel}.style.height === '29px'", what="the panel to fold")
    assert tabs_into(page, panel, reach + 10) is None, "Tab reaches the folded panel"
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=left + 680, y=top + 20)
    page.wait_for(f"{panel}.style.height !== '29px'", what="the panel to unfold")
    assert page.eval(f"{panel}.scrollTop === 0")
    page.eval(f"{by_name('Start (Kick 1)')}.focus()")


def check_notice(page):
    """A Kick 1 of 3153 m/s, short of the escape speed, brings the notice
    over the Kick 2 to 4 rows: neither Tab nor a click reaches "Kick 2"
    under it, and Space after trying to focus it fires nothing."""
    kick1 = by_name("Kick 1, \u0394v (m/s)")
    page.eval(f"{kick1}.focus(); {kick1}.select()")
    page.type_text("3153")
    click(page, "Start (Kick 1)")
    page.wait_for("!!document.querySelector('[data-name=Panel10]').offsetParent",
                  what="the escape-speed notice")
    kick2_date = value(page, "Kick 2, Datum")
    rows = "document.querySelector('[data-name=Panel3]')"
    assert tabs_into(page, rows) is None, "Tab reaches the rows under the notice"
    click(page, "Kick 2")
    page.eval(f"document.activeElement.blur(); {by_name('Kick 2')}.focus()")
    page.key(" ", 32, " ")
    fired = {"focus": page.eval(f"document.activeElement === {by_name('Kick 2')}"),
             "zum Mars": value(page, "Reisezeiten zum Mars").strip(),
             "Kick 2, Datum": value(page, "Kick 2, Datum")}
    assert fired == {"focus": False, "zum Mars": "", "Kick 2, Datum": kick2_date}, fired


def check_full_screen(page):
    """Alt+Enter asks for full screen wherever the focus is ("Simulation"
    here), pressing no button, and so does the "Vollbild" button. Headless,
    the browser may refuse; the request is what counts."""
    page.eval("window.asked = 0; document.documentElement.requestFullscreen = () => "
              "{ window.asked++; return Promise.reject(new Error('headless')); }")
    page.key("Enter", 13, "\r", modifiers=1)
    assert page.eval("window.asked") == 1, "Alt+Enter asked for no full screen"
    assert page.eval(f"!!{by_name('Simulation')}.offsetParent"), "Alt+Enter pressed Simulation"
    page.eval("Array.from(document.querySelectorAll('body > button'))"
              ".find(b => b.textContent === 'Vollbild').click()")
    assert page.eval("window.asked") == 2, "the button asked for no full screen"


def check_high_density(html, source_dir):
    page = open_window(html, 1017, 720, "Simulation", f"{source_dir}/tramonta/view",
                       moved=NAME_TAGS, ratio=2)
    try:
        picture = fine_detail(page, "Panel7", (172, 136, 300, 200))
        click(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        caption = fine_detail(page, "Panel2", (28, 8, 224, 16))  # Kick 1's heading
        orbits = fine_detail(page, "", (0, 0, 480, 700))
        assert picture > 0.2 and caption > 0.05 and orbits == 0, (picture, caption, orbits)
    finally:
        page.close()


def main(html, source_dir, screenshot):
    page = open_window(html, 1017, 720, "Simulation", f"{source_dir}/tramonta/view",
                       moved=NAME_TAGS)
    try:
        # The title and the icons are in the file itself, a home screen's
        # icon among them.
        with open(html, encoding="utf-8") as f:
            head = f.read(200000)
        assert "<title>Tramonta</title>" in head, "no title in the file"
        icons = page.eval("Array.from(document.querySelectorAll('link[rel=icon]'))"
                          ".filter(l => l.href.startsWith('data:image/png;base64,'))"
                          ".map(l => l.sizes.value).sort().join(' ')")
        assert icons == "256x256 32x32", icons
        assert page.eval("document.querySelector('link[rel=apple-touch-icon]').href"
                         ".startsWith('data:image/png;base64,iVBOR')"), "no home screen icon"
        assert not page.eval("!!document.querySelector('link[rel=manifest]')"), \
            "a manifest asked for from a file"
        check_full_screen(page)
        # The information page is text for a screen reader, over its picture.
        read = read_text(page)
        assert read["heading"][:2] == ["Mit vier Kicks zum Mars und zurück", "Der Weg zum Mars"], read
        assert read["paragraph"][0].startswith(
            "Eine Raumsonde fliegt nicht auf geradem Weg zum Mars: Wie die Planeten bewegt sie "
            "sich auf einer Ellipsenbahn um die Sonne."), read
        click(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        assert not read_text(page)["heading"], "the closed information page is read"
        check_keyboard_reach(page)
        assert date(page) == datetime.date(1975, 9, 7), date(page)
        opened = mission(page)
        check_accessible(page)
        check_dates(page)
        check_notice(page)

        # A Kick 1 that is no number: the message, and no flight.
        kick1 = by_name("Kick 1, \u0394v (m/s)")
        page.eval(f"{kick1}.focus(); {kick1}.select()")
        page.type_text("schnell")
        click(page, "Start (Kick 1)")
        text = message(page)
        assert "'schnell' ist kein gültiger Gleitkommawert" in text, text
        check_spinners(page)
        check_window_choice(page, source_dir)

        seen = fly_example(page, 2, source_dir)
        held, paused_cpu = check_pause(page, "Datum")
        page.screenshot(screenshot)
        saved, title = mission(page), value(page, "Missionstitel")
        with tempfile.TemporaryDirectory() as folder:
            offered = check_files(page, folder)
    finally:
        page.close()
    check_links(html, source_dir, offered, saved, title, opened)
    check_high_density(html, source_dir)
    print("ok: Beispiel 2 paused " +
          ", ".join(f"for {k} on {d} at {km * 1e6:,.0f} km" for k, (d, km) in seen.items()) +
          f"; held on {held}, the pause used {paused_cpu * 1000:.0f} ms of CPU in 2 s; "
          f"the file saved and loaded; the mission by link; sharp at a ratio of 2; screenshot {screenshot}")


if __name__ == "__main__":
    main(*sys.argv[1:4])

"""What the pages' tests share: controls found by their accessible names, a
program's window table read from its source and the page compared with it,
and the pause that holds a run with the page at rest."""
import re
import time

from devtools import Page, file_url

WINDOWED = {"Panel", "GroupBox", "Edit", "Button", "CheckBox", "RadioButton", "ScrollBar",
            "UpDown", "DatePicker"}


def open_page(html, width, height, ratio=1, link=""):
    """The page in headless Chromium, its viewport `width` by `height` CSS
    pixels at `ratio` device pixels each, with the processor time measured;
    its address carries `link` ("#..." or "?...")."""
    page = Page(file_url(html) + link if ratio == 1 else "about:blank")
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
              deviceScaleFactor=ratio, mobile=False)
    page.call("Performance.enable")
    if ratio != 1:
        page.call("Page.navigate", url=file_url(html) + link)
    return page


def open_window(html, width, height, focused, view_dir, moved=(), ratio=1, link=""):
    """The page opened as open_page does, once the control called `focused`
    has the focus; every windowed control of the window table in
    `view_dir` lies at its design bounds (those in `moved` aside)."""
    page = open_page(html, width, height, ratio, link)
    try:
        page.wait_for(f"document.activeElement === {by_name(focused)}",
                      what=f"{focused} focused at a device pixel ratio of {ratio}")
        check_bounds(page, design_bounds(view_dir), moved)
    except BaseException:
        page.close()
        raise
    return page


def fine_detail(page, container, box):
    """The share of the blocks of 2 × 2 device pixels within `box` (left,
    top, width, height in CSS pixels) of the container's canvas that are not
    of one colour: 0 where the surface is only enlarged, at a device pixel
    ratio of 2. Also checks that the canvas has the screen's resolution and
    that something is drawn there (more than one colour)."""
    return page.eval(f"""(() => {{
        const canvas = document.querySelector('[data-name="{container}"] > canvas');
        const css = canvas.getBoundingClientRect();
        if (canvas.width !== 2 * css.width || canvas.height !== 2 * css.height)
          throw new Error('canvas ' + canvas.width + 'x' + canvas.height + ' for ' +
                          css.width + 'x' + css.height + ' CSS pixels');
        const [x, y, w, h] = {list(box)};
        const d = canvas.getContext('2d').getImageData(2 * x, 2 * y, 2 * w, 2 * h).data;
        const at = (i, j) => d.slice((j * 2 * w + i) * 4, (j * 2 * w + i) * 4 + 3).join();
        let mixed = 0, drawn = false;
        for (let j = 0; j < 2 * h; j += 2)
          for (let i = 0; i < 2 * w; i += 2) {{
            const c = at(i, j);
            drawn = drawn || c !== at(0, 0);
            if (at(i + 1, j) !== c || at(i, j + 1) !== c || at(i + 1, j + 1) !== c) mixed++;
          }}
        if (!drawn) throw new Error('nothing drawn in ' + [x, y, w, h]);
        return mixed / (w * h);
      }})()""")


def design_bounds(view_dir):
    """The windowed controls of the window table (main_window_def.cpp) with
    their bounds (left, top, width, height) in their parents."""
    kinds = {}
    with open(f"{view_dir}/main_window.h") as f:
        # Members such as "plat::Panel *Panel2, *Panel1;" or "plat::Edit* Edit1 = nullptr;".
        for kind, names in re.findall(r"^\s*plat::(\w+)\s*\*([^;(]*);", f.read(), re.M):
            for name in names.split(","):
                kinds[name.split("=")[0].strip(" *")] = kind
    with open(f"{view_dir}/main_window_def.cpp") as f:
        rows = re.findall(r'\{&(\w+), "\w+", "\w*", Box\((\d+), (\d+), (\d+), (\d+)\)', f.read())
    bounds = {name: tuple(map(int, box)) for name, *box in rows if kinds[name] in WINDOWED}
    assert len(bounds) > 20, f"only {len(bounds)} windowed controls found in the table"
    return bounds


def check_bounds(page, bounds, moved=()):
    """Every windowed control's box in its parent's element, shown or not,
    is its design box in the window scaled as a whole; those in `moved`,
    placed by the program at its start, are left out."""
    boxes = page.eval("""(() => {
        const k = +document.querySelector('[data-scale]').dataset.scale;
        return Object.fromEntries(Array.from(document.querySelectorAll('[data-name]'))
          .filter(e => e.dataset.name).map(e => {
            const s = getComputedStyle(e);
            if (!e.getClientRects().length)
              return [e.dataset.name, [s.left, s.top, s.width, s.height].map(parseFloat)];
            const r = e.getBoundingClientRect(), p = e.parentElement.getBoundingClientRect();
            return [e.dataset.name, [r.left - p.left, r.top - p.top, r.width, r.height]
                                      .map(v => v / k)];
          }));
      })()""")

    def off(name, design):
        found = boxes.get(name)
        return found is None or any(abs(a - b) > 0.05 for a, b in zip(found, design))

    wrong = {n: (boxes.get(n), b) for n, b in bounds.items() if off(n, b) and n not in moved}
    assert not wrong, f"controls off their design bounds (page, design): {wrong}"


def by_name(name):
    """JavaScript: the control whose accessible name is `name` (aria-label,
    else the caption of its label)."""
    return ("Array.from(document.querySelectorAll('input,button,[role=spinbutton]')).find(e => "
            f"(e.getAttribute('aria-label') || (e.labels && e.labels[0] && "
            f"e.labels[0].textContent) || '').trim() === {name!r})")


def pictures(page):
    """The names of the pictures in the page's accessibility tree."""
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]
    return sorted(n["name"]["value"] for n in nodes
                  if n.get("role", {}).get("value") == "image" and not n.get("ignored")
                  and n.get("name", {}).get("value"))


def read_text(page):
    """The headings and paragraphs a screen reader reads in the page, as
    text (soft hyphens dropped)."""
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]
    by_id = {n["nodeId"]: n for n in nodes}

    def text(node):
        if node.get("role", {}).get("value") == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text(by_id[c]) for c in node.get("childIds", []) if c in by_id)

    read = {"heading": [], "paragraph": []}
    for n in nodes:
        role = n.get("role", {}).get("value")
        if role in read and not n.get("ignored"):
            read[role].append(" ".join(text(n).replace("\u00ad", "").split()))
    return read


def click(page, name):
    """Clicks the middle of the control called `name`."""
    r = page.eval(f"(() => {{ const r = {by_name(name)}.getBoundingClientRect(); "
                  "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    page.click_at(*r)


def value(page, name):
    return page.eval(f"{by_name(name)}.value")


def assert_unchanged(read, seconds, what):
    """Watches `read()` for `seconds`, failing at the first change."""
    first = read()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.25)
        now = read()
        assert now == first, f"{what}: {first!r} became {now!r}"


def check_pause(page, readout):
    """Clicks "Pause": "Weiter" takes its place, the `readout` stays as it is
    and the page uses next to no processor for two seconds. Returns the held
    readout and the processor seconds used."""
    click(page, "Pause")
    page.wait_for(f"!!({by_name('Weiter')} && {by_name('Weiter')}.offsetParent)", what="Weiter")
    time.sleep(0.3)  # the last frame's readouts settle
    held = value(page, readout)
    busy = page.cpu_seconds()
    assert_unchanged(lambda: value(page, readout), 2, "the run went on while paused")
    used = page.cpu_seconds() - busy
    assert used < 0.1, f"the paused page used {used:.2f} s of 2 s"
    return held, used

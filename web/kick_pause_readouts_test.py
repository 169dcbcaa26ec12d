"""Tramonta's page flies a Beispiel through its kicks at full pace, each kick
fired at its pause, and at the Kick 2, 3 and 4 pauses its date, speed and
distances to Mars and the Earth read as the desktop's window shows them,
every character (tests/tramonta/golden/kick_pause_readouts.csv).

Usage: kick_pause_readouts_test.py TRAMONTA_HTML SOURCE_DIR EXAMPLE"""
import sys

from page_checks import by_name, click, open_window
from tramonta_page_test import NAME_TAGS, fly_example


def main(html, source_dir, example):
    page = open_window(html, 1017, 720, "Simulation", f"{source_dir}/tramonta/view",
                       moved=NAME_TAGS)
    try:
        click(page, "Simulation")
        page.wait_for(f"!{by_name('Simulation')}.offsetParent", what="the window")
        seen = fly_example(page, int(example), source_dir)
    finally:
        page.close()
    print(f"ok: Beispiel {example} read as on the desktop, paused " +
          ", ".join(f"for {k} on {d} at {km * 1e6:,.0f} km" for k, (d, km) in seen.items()))


if __name__ == "__main__":
    main(*sys.argv[1:4])

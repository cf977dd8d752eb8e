"""What a screen reader reads of a program, through the desktop's
accessibility interface (AT-SPI). Used by the window tests:

  accessibility.py ready PROGRAM          exit 0 once PROGRAM is on the bus
  accessibility.py tree PROGRAM           the tree, one object a line
  accessibility.py problems PROGRAM       what a screen reader would miss in
                                          the shown windows, one a line
  accessibility.py focused PROGRAM        "role|name" of the focused control
  accessibility.py text PROGRAM NAME      the text of the shown control NAME
  accessibility.py caret PROGRAM NAME     where the caret stands in it
  accessibility.py inserts PROGRAM FILE   appends "role|name|text" to FILE
                                          for each text insertion, until killed

A line of the tree is "depth role|name|description|showing". PROGRAM is the
executable's name, which the application takes on the bus.
"""

import re
import sys

import pyatspi

# The roles of controls a user works with or reads; each needs a name.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "text", "spin button", "combo box",
    "label", "image", "slider", "page tab", "list", "menu item", "check menu item", "radio menu item",
}
RUSSIAN = re.compile("[А-яЁё]")


def application(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == program:
            return child
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def walk(accessible, depth=0):
    yield depth, accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.x + box.width, box.y + box.height


def inside(inner, outer):
    return inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def problems(app):
    """Controls of shown windows that a screen reader would read wrongly:
    without a Russian name, or shown while out of the window's sight."""
    found = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or not showing(window):
            continue
        expected = "frame" if index == 0 else "dialog"
        if window.getRoleName() != expected:
            found.append(f"window {window.name!r} is a {window.getRoleName()}, not a {expected}")
        if not RUSSIAN.search(window.name):
            found.append(f"window of role {window.getRoleName()} has no Russian title: {window.name!r}")
        area = extents(window)
        for _, accessible in walk(window):
            role = accessible.getRoleName()
            # A menu shows its items only while it is open.
            if role not in CONTROL_ROLES or not showing(accessible) or role.endswith("menu item"):
                continue
            where = f"{role} {accessible.name!r} in {window.name!r}"
            # A status panel may be empty a moment, and a combo box is named
            # by its text: their descriptions say what they are for.
            described = role in ("label", "combo box") and RUSSIAN.search(accessible.description)
            if not RUSSIAN.search(accessible.name) and not described:
                found.append(f"{where} has no Russian name")
            if not inside(extents(accessible), area):
                found.append(f"{where} shows outside its window")
    return found


def focused(app):
    # The innermost focused control: a text box's viewport says it has the
    # focus too, as a filler.
    last = None
    for _, accessible in walk(app):
        states = accessible.getState()
        if states.contains(pyatspi.STATE_FOCUSED) and showing(accessible) and \
                accessible.getRoleName() in CONTROL_ROLES:
            last = accessible
    return "" if last is None else f"{last.getRoleName()}|{last.name}"


def text_of(app, name):
    for _, accessible in walk(app):
        if accessible.name == name and showing(accessible):
            return accessible.queryText()
    return None


def record_inserts(program, path):
    def inserted(event):
        source = event.source
        if source is None or source.getApplication() is None or source.getApplication().name != program:
            return
        with open(path, "a", encoding="utf-8") as out:
            out.write(f"{source.getRoleName()}|{source.name}|{event.any_data}\n")

    pyatspi.Registry.registerEventListener(inserted, "object:text-changed:insert")
    # Says it listens, so that the test starts typing only then.
    with open(path, "a", encoding="utf-8") as out:
        out.write("listening\n")
    pyatspi.Registry.start()


def main():
    command, program = sys.argv[1], sys.argv[2]
    if command == "inserts":
        record_inserts(program, sys.argv[3])
        return 0
    app = application(program)
    if app is None:
        return 1
    if command == "ready":
        return 0
    if command == "tree":
        for depth, accessible in walk(app):
            print(f"{depth} {accessible.getRoleName()}|{accessible.name}|{accessible.description}|"
                  f"{'showing' if showing(accessible) else 'hidden'}")
    elif command == "problems":
        for problem in problems(app):
            print(problem)
    elif command == "focused":
        print(focused(app))
    elif command in ("text", "caret"):
        text = text_of(app, sys.argv[3])
        if text is None:
            return 1
        print(text.getText(0, text.characterCount) if command == "text" else text.caretOffset)
    return 0


if __name__ == "__main__":
    sys.exit(main())

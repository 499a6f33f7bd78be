"""Qt Designer forms with the controls, loaded from Python."""


def load_ui(path, baseinstance=None):
    """Loads a Qt Designer form (.ui) whose widgets include the controls, as PyQt6's
    uic.loadUi does: the controls the C++ Designer plugin placed (class quorvel::Plot2D, header
    <QuorvelPlots/plot2d.h>) are created from this package, with the properties the form sets.
    Each control is constructed newly placed (InitProperties' values), then takes the form's
    properties.
    Returns the form's top widget (or `baseinstance`, filled in)."""
    import io
    import xml.etree.ElementTree as ElementTree

    from PyQt6 import uic
    from PyQt6.QtWidgets import QWidget

    tree = ElementTree.parse(str(path))
    # PyQt6's uic finds enums in Qt's classes only: the library's (FigureStyle) are taken out
    # of the form and set once it is built.
    enums = []
    for widget in tree.iter("widget"):
        for prop in list(widget.findall("property")):
            value = prop.find("enum")
            if value is not None and (value.text or "").startswith("quorvel::"):
                enums.append((widget.get("name"), prop.get("name"), value.text))
                widget.remove(prop)
    for element in tree.iter():
        if element.tag == "widget" and element.get("class", "").startswith("quorvel::"):
            element.set("class", element.get("class")[len("quorvel::"):])
    for custom in tree.iter("customwidget"):
        name = custom.find("class")
        if name is not None and name.text and name.text.startswith("quorvel::"):
            name.text = name.text[len("quorvel::"):]
            custom.find("header").text = "quorvel._designer"
    form = io.BytesIO()
    tree.write(form, encoding="UTF-8", xml_declaration=True)
    form.seek(0)
    top = uic.loadUi(form, baseinstance)
    for name, prop, text in enums:
        _set_enum(top if top.objectName() == name else top.findChild(QWidget, name), prop,
                  text)
    return top


def _set_enum(widget, prop, text):
    """Sets `prop` of `widget` to the library's enumerator `text`, e.g.
    "quorvel::FigureStyle::Modern"."""
    import quorvel

    value = quorvel
    for part in text.split("::")[1:]:
        value = getattr(value, part)
    getattr(widget, "set" + prop[0].upper() + prop[1:])(value)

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

    tree = ElementTree.parse(str(path))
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
    return uic.loadUi(form, baseinstance)

"""The controls as a Designer form creates them: newly placed (InitProperties), before the
form sets its properties, as the C++ Designer plugin creates them."""

from . import CONTROL_CLASSES


def _placed(cls):
    def __init__(self, parent=None):
        cls.__init__(self, parent)
        self.InitProperties()

    return type(cls.__name__, (cls,), {"__init__": __init__, "__module__": __name__})


globals().update({name: _placed(cls) for name, cls in CONTROL_CLASSES.items()})

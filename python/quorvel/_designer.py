"""The controls for the forms quorvel.load_ui builds: each is newly placed when constructed
(InitProperties' values), before the form sets its properties, as in C++."""

from . import CONTROL_CLASSES

globals().update(CONTROL_CLASSES)

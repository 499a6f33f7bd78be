"""A window with a wafer map and a histogram of the same measurement, fed from NumPy.

    python3 examples/python/window.py                      # shows the window
    QT_QPA_PLATFORM=offscreen python3 examples/python/window.py --screenshot window.png
"""

import sys

import numpy as np
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QWidget

import quorvel

app = QApplication(sys.argv)
quorvel.install_exception_hook()  # an error in a Python slot is printed, not fatal
angle, radius = np.linspace(0, 40 * np.pi, 800), np.linspace(0, 95, 800)
x, y = radius * np.cos(angle), radius * np.sin(angle)     # sites on a spiral, mm
thickness = 500 + 0.05 * x - 0.02 * y + 0.001 * radius**2   # a tilted bowl, nm

window = QWidget()
layout = QHBoxLayout(window)
for control in (quorvel.Plot2D(), quorvel.Histo()):
    layout.addWidget(control)       # newly placed: a 200 mm wafer, 194 mm tested
    control.loadSites(x, y, thickness)
    control.Plot()
window.resize(1100, 450)

if "--screenshot" in sys.argv:
    window.grab().save(sys.argv[sys.argv.index("--screenshot") + 1])
else:
    window.show()
    sys.exit(app.exec())

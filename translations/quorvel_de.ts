<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>quorvel::AboutWindow</name>
    <message>
        <source>Quorvel.OCX ActiveX Control</source>
        <translation>Quorvel.OCX ActiveX-Steuerelement</translation>
    </message>
    <message>
        <source>Quorvel.OCX Type: %1</source>
        <translation>Quorvel.OCX Typ: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>For more information contact</source>
        <translation>Weitere Informationen erhalten Sie bei</translation>
    </message>
    <message>
        <source>Support: see the project README</source>
        <translation>Support: siehe README des Projekts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>2D Plot</source>
        <translation>2D-Plot</translation>
    </message>
    <message>
        <source>3D Plot</source>
        <translation>3D-Plot</translation>
    </message>
    <message>
        <source>2D Sigma Range Plot</source>
        <translation>2D-Sigma-Bereich-Plot</translation>
    </message>
    <message>
        <source>3D Sigma Range Plot</source>
        <translation>3D-Sigma-Bereich-Plot</translation>
    </message>
    <message>
        <source>2D Contour Plot </source>
        <translation>2D-Höhenlinienplot </translation>
    </message>
    <message>
        <source>Line Scan</source>
        <translation>Linienscan</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>2D Value Plot</source>
        <translation>2D-Werteplot</translation>
    </message>
    <message>
        <source>3D Bar Plot</source>
        <translation>3D-Balkenplot</translation>
    </message>
</context>
<context>
    <name>quorvel::CaptionGroupBox</name>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
</context>
<context>
    <name>quorvel::Histo</name>
    <message>
        <source>Plot-Options</source>
        <translation>Plot-Optionen</translation>
    </message>
</context>
<context>
    <name>quorvel::HistogrammProp</name>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung : </translation>
    </message>
    <message>
        <source>Plot Type</source>
        <translation>Plot-Typ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>HistogrammProp</source>
        <translation>HistogrammProp</translation>
    </message>
</context>
<context>
    <name>quorvel::LineScan</name>
    <message>
        <source>Angle value must be between 0 and 359</source>
        <translation>Der Winkel muss zwischen 0 und 359 liegen</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Angle :</source>
        <translation>Winkel :</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Plot-Options</source>
        <translation>Plot-Optionen</translation>
    </message>
</context>
<context>
    <name>quorvel::LineScanAngleProp</name>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Line Scan Options</source>
        <translation>Linienscan-Optionen</translation>
    </message>
</context>
<context>
    <name>quorvel::MapPlotControl</name>
    <message>
        <source>no value (%1)</source>
        <translation>kein Wert (%1)</translation>
    </message>
    <message>
        <source>x %1 mm, y %2 mm: %3</source>
        <translation>x %1 mm, y %2 mm: %3</translation>
    </message>
    <message>
        <source> Wafer </source>
        <translation> Wafer </translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Plot- Options</source>
        <translation>Plot-Optionen</translation>
    </message>
    <message>
        <source>Maximal possible resolution is %1 mm</source>
        <translation>Die maximal mögliche Auflösung beträgt %1 mm</translation>
    </message>
    <message>
        <source>Standard resolution to high </source>
        <translation>Standardauflösung zu hoch </translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot2DC</name>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Difference of Mean, Maximum, and Minimum too small</source>
        <translation>Differenz von Mittelwert, Maximum und Minimum zu klein</translation>
    </message>
    <message>
        <source>No Contour Plot possible</source>
        <translation>Kein Höhenlinienplot möglich</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot2DCProp</name>
    <message>
        <source>Draw Plot:</source>
        <translation>Plot zeichnen:</translation>
    </message>
    <message>
        <source>Plot Resolution:</source>
        <translation>Plot-Auflösung:</translation>
    </message>
    <message>
        <source>Mark Sites:</source>
        <translation>Messpunkte markieren:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Plot2DCProp</source>
        <translation>Plot2DCProp</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot2DProp</name>
    <message>
        <source>ShowSites:</source>
        <translation>Messpunkte:</translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung : </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2D Plot Options</source>
        <translation>2D-Plot-Optionen</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot2DSProp</name>
    <message>
        <source>Sigma Range: </source>
        <translation>Sigma-Bereich: </translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung : </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>ShowSites:</source>
        <translation>Messpunkte:</translation>
    </message>
    <message>
        <source>Plot2DSProp</source>
        <translation>Plot2DSProp</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot3DBProp</name>
    <message>
        <source>Bar width: </source>
        <translation>Balkenbreite: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bar depth:</source>
        <translation>Balkentiefe:</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Skalierung: </translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>PropertyPage1</source>
        <translation>PropertyPage1</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot3DProp</name>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Plot3DProp</source>
        <translation>Plot3DProp</translation>
    </message>
</context>
<context>
    <name>quorvel::Plot3DSProp</name>
    <message>
        <source>Sigma Range: </source>
        <translation>Sigma-Bereich: </translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Plot3DSProp</source>
        <translation>Plot3DSProp</translation>
    </message>
</context>
<context>
    <name>quorvel::PlotControl</name>
    <message>
        <source>There is nothing to plot: no data is loaded.</source>
        <translation>Es gibt nichts zu zeichnen: Es sind keine Daten geladen.</translation>
    </message>
    <message>
        <source>not allocated</source>
        <translation>nicht angelegt</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>oberen</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>unteren</translation>
    </message>
    <message>
        <source>The %1 bounds of the arrays differ (x %2, y %3, Z %4).</source>
        <translation>Die %1 Grenzen der Arrays unterscheiden sich (x %2, y %3, Z %4).</translation>
    </message>
    <message>
        <source>The sites could not be loaded: %1.</source>
        <translation>Die Messpunkte konnten nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>The data file could not be loaded: %1.</source>
        <translation>Die Datendatei konnte nicht geladen werden: %1.</translation>
    </message>
    <message>
        <source>The plot limits are %1 .. %2 already.</source>
        <translation>Die Plot-Grenzen sind bereits %1 .. %2.</translation>
    </message>
    <message>
        <source>The lower plot limit %1 is not below the upper plot limit %2.</source>
        <translation>Die untere Plot-Grenze %1 liegt nicht unter der oberen Plot-Grenze %2.</translation>
    </message>
    <message>
        <source>There is nothing to print: no data is loaded.</source>
        <translation>Es gibt nichts zu drucken: Es sind keine Daten geladen.</translation>
    </message>
    <message>
        <source>There is nowhere to print: no print target (PrinterObj) is set.</source>
        <translation>Drucken nicht möglich: Es ist kein Druckziel (PrinterObj) festgelegt.</translation>
    </message>
    <message>
        <source>The control is %1 × %2 (1/1440 inch), smaller than the %3 × %4 it needs to print its plot.</source>
        <translation>Das Steuerelement ist %1 × %2 (1/1440 Zoll) groß und damit kleiner als die %3 × %4, die es zum Drucken seines Plots benötigt.</translation>
    </message>
    <message>
        <source> Set WaferDiameter to %1 and TestDiameter to %2 (mm) before loading these sites.</source>
        <translation> Setzen Sie WaferDiameter auf %1 und TestDiameter auf %2 (mm), bevor Sie diese Messpunkte laden.</translation>
    </message>
</context>
<context>
    <name>quorvel::PlotOptionsDialog</name>
    <message>
        <source>Define Plot Options</source>
        <translation>Plot-Optionen festlegen</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Marked Sites:</source>
        <translation>Markierte Messpunkte:</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>An</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvel::PlotType</name>
    <message>
        <source>Wafer map colored by value intervals</source>
        <translation>Wafer-Map, nach Werteintervallen eingefärbt</translation>
    </message>
    <message>
        <source>Wafer map colored by the sigma range around the mean</source>
        <translation>Wafer-Map, nach dem Sigma-Bereich um den Mittelwert eingefärbt</translation>
    </message>
    <message>
        <source>Contour lines of the wafer&apos;s values</source>
        <translation>Höhenlinien der Werte des Wafers</translation>
    </message>
    <message>
        <source>The value of every site written at its place</source>
        <translation>Der Wert jedes Messpunkts, an seiner Position ausgegeben</translation>
    </message>
    <message>
        <source>Relief of the wafer&apos;s values, colored by value intervals</source>
        <translation>Relief der Werte des Wafers, nach Werteintervallen eingefärbt</translation>
    </message>
    <message>
        <source>Relief of the wafer&apos;s values, colored by the sigma range</source>
        <translation>Relief der Werte des Wafers, nach dem Sigma-Bereich eingefärbt</translation>
    </message>
    <message>
        <source>A bar for every site, as high as its value</source>
        <translation>Ein Balken je Messpunkt, so hoch wie sein Wert</translation>
    </message>
    <message>
        <source>Histogram of the values with the fitted Gauss curve</source>
        <translation>Histogramm der Werte mit angepasster Gaußkurve</translation>
    </message>
    <message>
        <source>The values along a section through the wafer</source>
        <translation>Die Werte entlang eines Schnitts durch den Wafer</translation>
    </message>
</context>
<context>
    <name>quorvel::PropertyPageDialog</name>
    <message>
        <source>Property Pages</source>
        <translation>Eigenschaftsseiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
</context>
<context>
    <name>quorvel::ReliefOptionsDialog</name>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
</context>
<context>
    <name>quorvel::ReliefPropPage</name>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Inclination:</source>
        <translation>Neigung:</translation>
    </message>
    <message>
        <source>Resolution X: </source>
        <translation>Auflösung X: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Resolution Y: </source>
        <translation>Auflösung Y: </translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Skalierung: </translation>
    </message>
</context>
<context>
    <name>quorvel::ValidateField</name>
    <message>
        <source>can not be empty</source>
        <translation>darf nicht leer sein</translation>
    </message>
    <message>
        <source>must be numeric</source>
        <translation>muss numerisch sein</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>ist ungültig</translation>
    </message>
</context>
<context>
    <name>quorvel::ValueOptionGroup</name>
    <message>
        <source>colored</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>black/white</source>
        <translation>schwarz/weiß</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>konvertiert</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>quorvel::WaferGallery</name>
    <message>
        <source>Mean: %1  Std. Dev: %2</source>
        <translation>Mittelwert: %1  Std.-Abw.: %2</translation>
    </message>
    <message>
        <source>no sites</source>
        <translation>keine Messpunkte</translation>
    </message>
    <message>
        <source>The gallery cannot be drawn: %1</source>
        <translation>Die Galerie kann nicht gezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::WaferInfoProp</name>
    <message>
        <source>Wafer diameter :</source>
        <translation>Waferdurchmesser :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Test diameter :</source>
        <translation>Testdurchmesser :</translation>
    </message>
    <message>
        <source>Wafer Style:</source>
        <translation>Wafertyp:</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Hide Plot Legend:</source>
        <translation>Plot-Legende ausblenden:</translation>
    </message>
    <message>
        <source>HideLegend</source>
        <translation>Legende ausblenden</translation>
    </message>
    <message>
        <source>Wafer Size</source>
        <translation>Wafergröße</translation>
    </message>
    <message>
        <source>Wafer diamter can not be less than test diameter</source>
        <translation>Der Waferdurchmesser darf nicht kleiner als der Testdurchmesser sein</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::BarPlotPage</name>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::ColoredMapPage</name>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::ContourPage</name>
    <message>
        <source>Interval: </source>
        <translation>Intervall: </translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>MarkSites:</source>
        <translation>Messpunkte markieren:</translation>
    </message>
    <message>
        <source>PlotColored:</source>
        <translation>Farbig zeichnen:</translation>
    </message>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::ControlPage</name>
    <message>
        <source>ShowSites:</source>
        <translation>Messpunkte:</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Click to change the plot color</source>
        <translation>Klicken, um die Plot-Farbe zu ändern</translation>
    </message>
    <message>
        <source>Plot Type: Angle</source>
        <translation>Plot-Typ: Winkel</translation>
    </message>
    <message>
        <source>Plot Type: Line</source>
        <translation>Plot-Typ: Linie</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>konvertiert</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>colored</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>black/white</source>
        <translation>schwarz/weiß</translation>
    </message>
    <message>
        <source>Polys + Edge</source>
        <translation>Polygone + Kanten</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Drahtgitter</translation>
    </message>
    <message>
        <source>Hidden Wireframe</source>
        <translation>Verdecktes Drahtgitter</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::DemoWindow</name>
    <message>
        <source>Properties:</source>
        <translation>Eigenschaften:</translation>
    </message>
    <message>
        <source>Methods:</source>
        <translation>Methoden:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Plot specific</source>
        <translation>Plot-spezifisch</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>StdDev:</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>StdDevPercent:</source>
        <translation>Std.-Abw. in %:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Spannweite:</translation>
    </message>
    <message>
        <source>HiLo:</source>
        <translation>HiLo:</translation>
    </message>
    <message>
        <source>Read-only Properties</source>
        <translation>Schreibgeschützte Eigenschaften</translation>
    </message>
    <message>
        <source>SetWaferData - Method</source>
        <translation>SetWaferData - Methode</translation>
    </message>
    <message>
        <source>Loades the wafer grid into the control. Each site is represented by an x- and y- coordinate. The dimension for coordinates is always [mm]. </source>
        <translation>Lädt das Wafer-Raster in das Steuerelement. Jeder Messpunkt wird durch eine x- und eine y-Koordinate dargestellt. Die Einheit der Koordinaten ist immer [mm]. </translation>
    </message>
    <message>
        <source>GetWaferData - Method</source>
        <translation>GetWaferData - Methode</translation>
    </message>
    <message>
        <source>Retrievs the wafer grid loaded in control. Each site is represented by an x- and y- coordinate. The dimension for coordinates is always [mm].</source>
        <translation>Liest das im Steuerelement geladene Wafer-Raster aus. Jeder Messpunkt wird durch eine x- und eine y-Koordinate dargestellt. Die Einheit der Koordinaten ist immer [mm].</translation>
    </message>
    <message>
        <source>Data </source>
        <translation>Daten </translation>
    </message>
    <message>
        <source>Plot - Method</source>
        <translation>Plot - Methode</translation>
    </message>
    <message>
        <source>Loads the wafer grid into the control. Each site is represented by an x- and y- coordinate. The dimension for coordinates is always [mm]. </source>
        <translation>Lädt das Wafer-Raster in das Steuerelement. Jeder Messpunkt wird durch eine x- und eine y-Koordinate dargestellt. Die Einheit der Koordinaten ist immer [mm]. </translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>SetPlotLimit - Method</source>
        <translation>SetPlotLimit - Methode</translation>
    </message>
    <message>
        <source>Sets a lower and upper control limit for the wafer data to be displayed or printed.</source>
        <translation>Legt eine untere und eine obere Grenze für die anzuzeigenden oder zu druckenden Waferdaten fest.</translation>
    </message>
    <message>
        <source>ReleasePlotLimit - Method</source>
        <translation>ReleasePlotLimit - Methode</translation>
    </message>
    <message>
        <source>Releases the plot limits.</source>
        <translation>Hebt die Plot-Grenzen auf.</translation>
    </message>
    <message>
        <source>Plot Limit</source>
        <translation>Plot-Grenzen</translation>
    </message>
    <message>
        <source>No ShowPlotOption - Method availble</source>
        <translation>Keine ShowPlotOption - Methode verfügbar</translation>
    </message>
    <message>
        <source>ShowPlotOption - Method</source>
        <translation>ShowPlotOption - Methode</translation>
    </message>
    <message>
        <source>Displays the plot options dialog of the ocx.</source>
        <translation>Zeigt den Dialog mit den Plot-Optionen des OCX an.</translation>
    </message>
    <message>
        <source>Plot Options</source>
        <translation>Plot-Optionen</translation>
    </message>
    <message>
        <source>Clear - Method</source>
        <translation>Clear - Methode</translation>
    </message>
    <message>
        <source>Clears plot graphics on screen.</source>
        <translation>Löscht die Plot-Grafik auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print - Methods</source>
        <translation>Print - Methoden</translation>
    </message>
    <message>
        <source>The plot, statistical information and  wafer type can be printed with a set of print functions. The print methods are not limited to printing to the system printer, see the examples to explore the capabilities.</source>
        <translation>Der Plot, die statistischen Informationen und der Wafertyp können mit einer Reihe von Druckfunktionen gedruckt werden. Die Druckmethoden sind nicht auf den Systemdrucker beschränkt; die Beispiele zeigen, was möglich ist.</translation>
    </message>
    <message>
        <source>Print Methods Examples</source>
        <translation>Beispiele für die Druckmethoden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>After changing properties call Plot-method to make changes visible !!!</source>
        <translation>Nach dem Ändern von Eigenschaften die Plot-Methode aufrufen, um die Änderungen sichtbar zu machen !!!</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::DemoWindowInfo</name>
    <message>
        <source>Line Scan</source>
        <translation>Linienscan</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>Histogramm </translation>
    </message>
    <message>
        <source>2D Colored Plot</source>
        <translation>2D-Farbplot</translation>
    </message>
    <message>
        <source>2D Contour Plot</source>
        <translation>2D-Höhenlinienplot</translation>
    </message>
    <message>
        <source>3D Colored Plot</source>
        <translation>3D-Farbplot</translation>
    </message>
    <message>
        <source>2D Sigma Range Plot</source>
        <translation>2D-Sigma-Bereich-Plot</translation>
    </message>
    <message>
        <source>3D Sigma Range Plot</source>
        <translation>3D-Sigma-Bereich-Plot</translation>
    </message>
    <message>
        <source>2D Value Plot</source>
        <translation>2D-Werteplot</translation>
    </message>
    <message>
        <source>3D Bar Plot</source>
        <translation>3D-Balkenplot</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::GeneralTab</name>
    <message>
        <source>PlotCaption: </source>
        <translation>Plot-Titel: </translation>
    </message>
    <message>
        <source>Plot-Caption: </source>
        <translation>Plot-Titel: </translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>TestDiameter: </source>
        <translation>Testdurchmesser: </translation>
    </message>
    <message>
        <source>Testdiameter: </source>
        <translation>Testdurchmesser: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>WaferStyle:</source>
        <translation>Wafertyp:</translation>
    </message>
    <message>
        <source>Wafer Style:</source>
        <translation>Wafertyp:</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>HideLegend:</source>
        <translation>Legende ausblenden:</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Backcolor: </source>
        <translation>Hintergrundfarbe: </translation>
    </message>
    <message>
        <source>FigureStyle:</source>
        <translation>Darstellung:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::HistogramPage</name>
    <message>
        <source>Resolution: </source>
        <translation>Auflösung: </translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>PlotType</source>
        <translation>Plot-Typ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::Launcher</name>
    <message>
        <source>Open data file</source>
        <translation>Datendatei öffnen</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a site table: %2</source>
        <translation>%1 ist keine Messpunkttabelle: %2</translation>
    </message>
    <message>
        <source>The %1 sites of %2 were not loaded (SetWaferData returned %3). %4</source>
        <translation>Die %1 Messpunkte von %2 wurden nicht geladen (SetWaferData lieferte %3). %4</translation>
    </message>
    <message>
        <source>A data file holds 1 to %1 sites, not %2.</source>
        <translation>Eine Datendatei enthält 1 bis %1 Messpunkte, nicht %2.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, but a data file of %3 sites holds %4 (the x, y and value blocks of %3 8-byte numbers each).</source>
        <translation>%1 enthält %2 Bytes, eine Datendatei mit %3 Messpunkten enthält jedoch %4 (die x-, y- und Werteblöcke mit je %3 8-Byte-Zahlen).</translation>
    </message>
    <message>
        <source>The %1 sites of %2 were not loaded (SetDataFile returned %3). %4</source>
        <translation>Die %1 Messpunkte von %2 wurden nicht geladen (SetDataFile lieferte %3). %4</translation>
    </message>
    <message>
        <source>The data of %1 were loaded, but plotting them failed: %2</source>
        <translation>Die Daten von %1 wurden geladen, das Zeichnen ist jedoch fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Site tables</source>
        <translation>Messpunkttabellen</translation>
    </message>
    <message>
        <source>Binary data files</source>
        <translation>Binäre Datendateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Number of sites in the data file:</source>
        <translation>Anzahl der Messpunkte in der Datendatei:</translation>
    </message>
    <message>
        <source> Line Scan</source>
        <translation> Linienscan</translation>
    </message>
    <message>
        <source>Line Scan - Demonstration</source>
        <translation>Linienscan - Demonstration</translation>
    </message>
    <message>
        <source> Histogram </source>
        <translation> Histogramm </translation>
    </message>
    <message>
        <source>Histogram - Demonstration</source>
        <translation>Histogramm - Demonstration</translation>
    </message>
    <message>
        <source> 2D Colored Plot</source>
        <translation> 2D-Farbplot</translation>
    </message>
    <message>
        <source>2D Colored Plot  - Demonstration</source>
        <translation>2D-Farbplot  - Demonstration</translation>
    </message>
    <message>
        <source> Contour Plot</source>
        <translation> Höhenlinienplot</translation>
    </message>
    <message>
        <source>Contour Plot - Demonstration</source>
        <translation>Höhenlinienplot - Demonstration</translation>
    </message>
    <message>
        <source> 3D Colored Plot</source>
        <translation> 3D-Farbplot</translation>
    </message>
    <message>
        <source>3D Colored Plot - Demonstration</source>
        <translation>3D-Farbplot - Demonstration</translation>
    </message>
    <message>
        <source>2D Sigma Range Plot</source>
        <translation>2D-Sigma-Bereich-Plot</translation>
    </message>
    <message>
        <source>2D Sigma Range Plot  - Demonstration</source>
        <translation>2D-Sigma-Bereich-Plot  - Demonstration</translation>
    </message>
    <message>
        <source>3D Sigma Range Plot</source>
        <translation>3D-Sigma-Bereich-Plot</translation>
    </message>
    <message>
        <source>3D Sigma Range Plot  - Demonstration</source>
        <translation>3D-Sigma-Bereich-Plot  - Demonstration</translation>
    </message>
    <message>
        <source>2D Value Plot</source>
        <translation>2D-Werteplot</translation>
    </message>
    <message>
        <source>2D Value Plot  - Demonstration</source>
        <translation>2D-Werteplot  - Demonstration</translation>
    </message>
    <message>
        <source>3D Bar Plot</source>
        <translation>3D-Balkenplot</translation>
    </message>
    <message>
        <source>3D Bar Plot  - Demonstration</source>
        <translation>3D-Balkenplot  - Demonstration</translation>
    </message>
    <message>
        <source>The diagram represents a section through the center of the wafer. The abscissa represents the radial distance from the center of the wafer starting at (-test diameter/2) and ending at (+test diameter/2). The ordinate gives the measured value if there was a measurement site at this location. Otherwise it shows the value interpolated from the measurement sites. The direction of the section is visualized at the wafer symbol in the lower part. The section along this line is shown. The left corner of the diagram is marked by a small cross next to the line.</source>
        <translation>Das Diagramm stellt einen Schnitt durch den Mittelpunkt des Wafers dar. Die Abszisse gibt den radialen Abstand vom Wafermittelpunkt an, beginnend bei (-Testdurchmesser/2) und endend bei (+Testdurchmesser/2). Die Ordinate zeigt den Messwert, sofern sich an dieser Stelle ein Messpunkt befand. Andernfalls zeigt sie den aus den Messpunkten interpolierten Wert. Die Richtung des Schnitts wird am Wafersymbol im unteren Bereich veranschaulicht. Dargestellt wird der Schnitt entlang dieser Linie. Die linke Ecke des Diagramms ist durch ein kleines Kreuz neben der Linie markiert.</translation>
    </message>
    <message>
        <source>The diagram represents data sets with 2D color plots. The plot is coding specific ranges of the visualized values on the wafer by colors, either predefined or user-specified. The color scale at the right shows the range for each color used on the screen. The ranges are defined by the maximum and minimum values for the specific wafer or by the user-defined upper and lower plot limits. </source>
        <translation>Das Diagramm stellt Datensätze als 2D-Farbplots dar. Der Plot kodiert bestimmte Bereiche der dargestellten Werte auf dem Wafer durch Farben, die entweder vordefiniert oder benutzerdefiniert sind. Die Farbskala rechts zeigt den Bereich jeder auf dem Bildschirm verwendeten Farbe. Die Bereiche werden durch den Maximal- und Minimalwert des jeweiligen Wafers oder durch die benutzerdefinierten oberen und unteren Plot-Grenzen festgelegt. </translation>
    </message>
    <message>
        <source>This plot shows lines of equal values at specified distances of these lines. The mean value is plotted green if the plot is set to be colored and thicker than the other lines. If the plot is done colored all lines at values higher than the mean are painted red, all lines at lower values are given in blue.The distance of the lines is determined by an user defined interval which usually is given in percent of the mean value. If the mean value is zero the interval is determined by the maximum. If the maximum vanishes as well, the interval is calculated from the minimum. If all three mean, max, and min vanish nothing can be plotted, because no values are different from zero. An error message will appear.After the selection of the 2D contour plot, a temporary conversion to a grid with a predefined plot resolution will be done for visualization purposes. Possible resolutions are &quot;Low&quot; (121 conversion points), &quot;High&quot; (441 conversion points) or &quot;Auto&quot; (between 9 and 441 conversion points, depending on the number of measurement sites). Quorvel.OCX allows to mark either the exact or the converted sites. &quot;+&quot; or &quot;-&quot; signs indicate the value of each site compared to the mean value.</source>
        <translation>Dieser Plot zeigt Linien gleicher Werte in festgelegten Abständen. Wenn der Plot farbig eingestellt ist, wird die Linie des Mittelwerts grün und dicker als die anderen Linien gezeichnet. Bei farbiger Darstellung werden alle Linien mit Werten über dem Mittelwert rot gezeichnet, alle Linien mit niedrigeren Werten blau. Der Abstand der Linien wird durch ein benutzerdefiniertes Intervall bestimmt, das meist in Prozent des Mittelwerts angegeben wird. Ist der Mittelwert null, wird das Intervall aus dem Maximum bestimmt. Ist auch das Maximum null, wird das Intervall aus dem Minimum berechnet. Sind Mittelwert, Maximum und Minimum alle null, kann nichts gezeichnet werden, da kein Wert von null verschieden ist. Es erscheint dann eine Fehlermeldung. Nach Auswahl des 2D-Höhenlinienplots wird für die Darstellung vorübergehend auf ein Raster mit vordefinierter Plot-Auflösung umgerechnet. Mögliche Auflösungen sind „Niedrig“ (121 Umrechnungspunkte), „Hoch“ (441 Umrechnungspunkte) oder „Auto“ (zwischen 9 und 441 Umrechnungspunkten, abhängig von der Anzahl der Messpunkte). Quorvel.OCX kann wahlweise die exakten oder die konvertierten Messpunkte markieren. Die Zeichen „+“ oder „-“ zeigen den Wert jedes Messpunkts im Vergleich zum Mittelwert an.</translation>
    </message>
    <message>
        <source>This plot is a mountainlike presentation of the measured values on the wafer. Peaks represent high values, valleys low ones. These visualized values additionally can be coded depending on their specific height by predefined colors. In this case the color scale at the right shows the range for each color used on the screen. The ranges are defined depending on the maximum and minimum of the values of the specific wafer. For the 3D plot the user can specify the resolution of the plot on the wafer in x and y direction independently. The unit for these entries is mm. Additionally the user can define the scaling of the z direction of the plot which represents the height of the values. The user can apply a specific angle which defines the rotation of the wafer in the plot. Also the user can change the rotation and the inclination of the plot grid. The rotation of the plot grid and the rotation of the wafer above this grid are independent! </source>
        <translation>Dieser Plot ist eine gebirgsartige Darstellung der Messwerte auf dem Wafer. Gipfel stehen für hohe Werte, Täler für niedrige. Die dargestellten Werte können zusätzlich abhängig von ihrer Höhe durch vordefinierte Farben kodiert werden. In diesem Fall zeigt die Farbskala rechts den Bereich jeder auf dem Bildschirm verwendeten Farbe. Die Bereiche werden abhängig vom Maximum und Minimum der Werte des jeweiligen Wafers festgelegt. Beim 3D-Plot kann der Benutzer die Auflösung des Plots auf dem Wafer in x- und y-Richtung unabhängig voneinander festlegen. Die Einheit dieser Eingaben ist mm. Zusätzlich kann der Benutzer die Skalierung der z-Richtung des Plots festlegen, die die Höhe der Werte darstellt. Der Benutzer kann einen Winkel angeben, der die Drehung des Wafers im Plot bestimmt. Außerdem kann der Benutzer die Drehung und die Neigung des Plot-Gitters ändern. Die Drehung des Plot-Gitters und die Drehung des Wafers über diesem Gitter sind voneinander unabhängig! </translation>
    </message>
    <message>
        <source>This plot enables the user to analyse data sets with regard to standard deviation (sigma). A 2D Color Plot together with a color coding of the sigma ranges (multiples of the standard deviation) of the data on the wafer allows for visualization of regions above and below these user defined ranges. The color scale at the right shows the range for each color used on the screen. Green color marks all points within the specified range of standard deviation (e.g. between -3 sigma and +3 sigma), red color is used for all points above the upper bound of this range (in this case above 3 sigma), and blue color for all points below the lower bound of it (below -3 sigma).Quorvel.OCX allows the user to mark or to hide the position of the measurement sites. &quot;+&quot; or &quot;-&quot; signs indicate the value of each site compared to the mean value. The user can also specify the resolution of the plot in mm on the actual wafer. This value is applied to the x and y direction. Quorvel.OCX calculates the plot based on these entries and the actual window size.</source>
        <translation>Dieser Plot ermöglicht die Analyse von Datensätzen im Hinblick auf die Standardabweichung (Sigma). Ein 2D-Farbplot mit farblicher Kodierung der Sigma-Bereiche (Vielfache der Standardabweichung) der Daten auf dem Wafer macht Regionen oberhalb und unterhalb dieser benutzerdefinierten Bereiche sichtbar. Die Farbskala rechts zeigt den Bereich jeder auf dem Bildschirm verwendeten Farbe. Grün markiert alle Punkte innerhalb des festgelegten Bereichs der Standardabweichung (z. B. zwischen -3 Sigma und +3 Sigma), Rot wird für alle Punkte oberhalb der oberen Grenze dieses Bereichs verwendet (in diesem Fall über 3 Sigma) und Blau für alle Punkte unterhalb seiner unteren Grenze (unter -3 Sigma). Mit Quorvel.OCX kann der Benutzer die Position der Messpunkte markieren oder ausblenden. Die Zeichen „+“ oder „-“ zeigen den Wert jedes Messpunkts im Vergleich zum Mittelwert an. Der Benutzer kann außerdem die Auflösung des Plots in mm auf dem tatsächlichen Wafer festlegen. Dieser Wert gilt für die x- und die y-Richtung. Quorvel.OCX berechnet den Plot auf Grundlage dieser Eingaben und der aktuellen Fenstergröße.</translation>
    </message>
    <message>
        <source>Quorvel.OCX enables the user to analyse data sets with regard to standard deviation (sigma). A 3D Color Plot together with a color coding of the sigma ranges (multiples of the standard deviation) of the data on the wafer allows for visualization of regions above and below these user defined ranges. The color scale at the right shows the range for each color used on the screen. Green color marks all points within the specified range of standard deviation (e.g. between -3 sigma and +3 sigma), red color is used for all points above the upper bound of this range (in this case above 3 sigma), and blue color for all points below the lower bound of it (below -3 sigma).For the 3D Sigma Range Plot the user can specify the resolution of the plot on the wafer in x and y direction independently. The unit for these entries is mm. Additionally the user can define the scaling of the z direction of the plot which represents the height of the values. The user can apply a specific angle which defines the rotation of the wafer in the plot. Also the user can change the rotation and the inclination of the plot grid. The rotation of the plot grid and the rotation of the wafer above this grid are independent! </source>
        <translation>Quorvel.OCX ermöglicht die Analyse von Datensätzen im Hinblick auf die Standardabweichung (Sigma). Ein 3D-Farbplot mit farblicher Kodierung der Sigma-Bereiche (Vielfache der Standardabweichung) der Daten auf dem Wafer macht Regionen oberhalb und unterhalb dieser benutzerdefinierten Bereiche sichtbar. Die Farbskala rechts zeigt den Bereich jeder auf dem Bildschirm verwendeten Farbe. Grün markiert alle Punkte innerhalb des festgelegten Bereichs der Standardabweichung (z. B. zwischen -3 Sigma und +3 Sigma), Rot wird für alle Punkte oberhalb der oberen Grenze dieses Bereichs verwendet (in diesem Fall über 3 Sigma) und Blau für alle Punkte unterhalb seiner unteren Grenze (unter -3 Sigma). Beim 3D-Sigma-Bereich-Plot kann der Benutzer die Auflösung des Plots auf dem Wafer in x- und y-Richtung unabhängig voneinander festlegen. Die Einheit dieser Eingaben ist mm. Zusätzlich kann der Benutzer die Skalierung der z-Richtung des Plots festlegen, die die Höhe der Werte darstellt. Der Benutzer kann einen Winkel angeben, der die Drehung des Wafers im Plot bestimmt. Außerdem kann der Benutzer die Drehung und die Neigung des Plot-Gitters ändern. Die Drehung des Plot-Gitters und die Drehung des Wafers über diesem Gitter sind voneinander unabhängig! </translation>
    </message>
    <message>
        <source>The diagram represents data sets in 2D value plots. Quorvel.OCX will then display a plot coding specific ranges of the printed values on the wafer with predefined colors. The color scale at the right shows the range for each color used on the screen. The ranges are determined by the maximum and minimum of the values of the specific wafer. </source>
        <translation>Das Diagramm stellt Datensätze als 2D-Werteplots dar. Quorvel.OCX zeigt dabei einen Plot an, der bestimmte Bereiche der ausgegebenen Werte auf dem Wafer mit vordefinierten Farben kodiert. Die Farbskala rechts zeigt den Bereich jeder auf dem Bildschirm verwendeten Farbe. Die Bereiche werden durch das Maximum und das Minimum der Werte des jeweiligen Wafers bestimmt. </translation>
    </message>
    <message>
        <source>Quorvel.OCX allows for analysis of loaded data sets with 3D bar plots. Quorvel.OCX will then display the measured values on the wafer as bars. Higher values are shown as higher bars. The visualized values are also color-coded depending on their specific height by either predefined or user-defined colors. The color scale on the right shows the range for each color used on the screen. The ranges are determined by the maximum and minimum values on the specific wafer. </source>
        <translation>Quorvel.OCX ermöglicht die Analyse geladener Datensätze mit 3D-Balkenplots. Quorvel.OCX zeigt dabei die Messwerte auf dem Wafer als Balken an. Höhere Werte werden als höhere Balken dargestellt. Die dargestellten Werte sind zusätzlich abhängig von ihrer Höhe farbkodiert, entweder mit vordefinierten oder mit benutzerdefinierten Farben. Die Farbskala rechts zeigt den Bereich jeder auf dem Bildschirm verwendeten Farbe. Die Bereiche werden durch den Maximal- und den Minimalwert auf dem jeweiligen Wafer bestimmt. </translation>
    </message>
    <message>
        <source>A histogram is a convenient method of visualizing data to indicate simultaneously the smoothly varying nature of the parent distribution, of which the measured data represent a sample, and the fluctuating character of the finite collection of the data points. The abscissa of the histogram indicates the separation of the measurement range on the wafer (from the minimum to the maximum) into equal numerical intervals. The ordinate indicates the number of measurements made within the corresponding interval, this means the frequency of observations recorded for a specific range of values.</source>
        <translation>Ein Histogramm ist eine praktische Methode zur Visualisierung von Daten, die gleichzeitig den stetigen Verlauf der zugrunde liegenden Verteilung, aus der die Messdaten eine Stichprobe darstellen, und den schwankenden Charakter der endlichen Menge von Datenpunkten zeigt. Die Abszisse des Histogramms zeigt die Unterteilung des Messbereichs auf dem Wafer (vom Minimum bis zum Maximum) in gleich große Intervalle. Die Ordinate gibt die Anzahl der Messungen im jeweiligen Intervall an, also die Häufigkeit der Beobachtungen für einen bestimmten Wertebereich.</translation>
    </message>
    <message>
        <source>Quorvel.OCX additionally allows for the comparison of the actual statistical distribution of the measurement data to a gaussian distribution. The gaussian distribution visualized in Quorvel.OCX is characterized by the same statistical parameters as the measurement distribution. Both the mean value and the standard deviation for the calculation of the gaussian distribution are taken from the actual data. The total area below this theoretical curve represents the number of measurements of the actual data.</source>
        <translation>Quorvel.OCX ermöglicht außerdem den Vergleich der tatsächlichen statistischen Verteilung der Messdaten mit einer Gaußverteilung. Die in Quorvel.OCX dargestellte Gaußverteilung hat dieselben statistischen Kenngrößen wie die Verteilung der Messwerte. Sowohl der Mittelwert als auch die Standardabweichung für die Berechnung der Gaußverteilung werden aus den tatsächlichen Daten übernommen. Die Gesamtfläche unter dieser theoretischen Kurve entspricht der Anzahl der Messungen in den tatsächlichen Daten.</translation>
    </message>
    <message>
        <source>Beside the visualization of this gaussian distribution all multiples of the standard deviation within the measurement range are shown. Thus the user directly gets information on the frequency of measurement values above or below specific deviation ranges as ±1 Sigma,  ±2 Sigma, and ±3 Sigma.</source>
        <translation>Neben dieser Gaußverteilung werden alle Vielfachen der Standardabweichung innerhalb des Messbereichs angezeigt. So erhält der Benutzer direkt Informationen über die Häufigkeit von Messwerten ober- oder unterhalb bestimmter Abweichungsbereiche wie ±1 Sigma, ±2 Sigma und ±3 Sigma.</translation>
    </message>
    <message>
        <source>No demonstration window is open. Open one with the button on its tab first.</source>
        <translation>Es ist kein Demonstrationsfenster geöffnet. Öffnen Sie zuerst eines mit der Schaltfläche auf seiner Registerkarte.</translation>
    </message>
    <message>
        <source>Quorvel.OCX - Demonstration</source>
        <translation>Quorvel.OCX - Demonstration</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open data file…</source>
        <translation>Datendatei öffnen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Demonstrates the nine plot controls of Quorvel Plots: a launcher with a tab per plot type opens a window for each.</source>
        <translation>Demonstriert die neun Plot-Steuerelemente von Quorvel Plots: Ein Startfenster mit einer Registerkarte je Plot-Typ öffnet für jeden Typ ein eigenes Fenster.</translation>
    </message>
    <message>
        <source>Saves pictures of the launcher and of the nine demonstration windows as PNG files into &lt;dir&gt;, then exits.</source>
        <translation>Speichert Bilder des Startfensters und der neun Demonstrationsfenster als PNG-Dateien in &lt;dir&gt; und beendet sich dann.</translation>
    </message>
    <message>
        <source>The control cannot print its %1.</source>
        <translation>Das Steuerelement unterstützt das Drucken %1 nicht.</translation>
    </message>
    <message>
        <source>The %1 does not fit the page: the printable area is too small.</source>
        <translation>Der Ausdruck %1 passt nicht auf die Seite: Der druckbare Bereich ist zu klein.</translation>
    </message>
    <message>
        <source>There is nothing to print: the control holds no data (printing its %1 returned %2).</source>
        <translation>Es gibt nichts zu drucken: Das Steuerelement enthält keine Daten (das Drucken %1 lieferte %2).</translation>
    </message>
    <message>
        <source>plot</source>
        <translation>des Plots</translation>
    </message>
    <message>
        <source>legend</source>
        <translation>der Legende</translation>
    </message>
    <message>
        <source>statistics</source>
        <translation>der Statistik</translation>
    </message>
    <message>
        <source>wafer size</source>
        <translation>der Wafergröße</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>There is nothing to print: the control holds no data.</source>
        <translation>Es gibt nichts zu drucken: Das Steuerelement enthält keine Daten.</translation>
    </message>
    <message>
        <source>Print - %1</source>
        <translation>Drucken - %1</translation>
    </message>
    <message>
        <source>The sites reach %1 mm from the centre, beyond the largest standard wafer (%2 mm), so the control keeps its %3 mm wafer; are the coordinates in mm?</source>
        <translation>Die Messpunkte reichen %1 mm weit vom Mittelpunkt, über den größten Standardwafer (%2 mm) hinaus; daher behält das Steuerelement seinen %3-mm-Wafer. Sind die Koordinaten in mm angegeben?</translation>
    </message>
    <message>
        <source>Loaded 1 site on a %1 mm wafer (test diameter %2 mm)</source>
        <translation>1 Messpunkt auf einem %1-mm-Wafer geladen (Testdurchmesser %2 mm)</translation>
    </message>
    <message>
        <source>Loaded %1 sites on a %2 mm wafer (test diameter %3 mm)</source>
        <translation>%1 Messpunkte auf einem %2-mm-Wafer geladen (Testdurchmesser %3 mm)</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::LineScanPage</name>
    <message>
        <source>Rotation Point X: </source>
        <translation>Drehpunkt X: </translation>
    </message>
    <message>
        <source>Rotation Point Y: </source>
        <translation>Drehpunkt Y: </translation>
    </message>
    <message>
        <source>Start Angle: </source>
        <translation>Startwinkel: </translation>
    </message>
    <message>
        <source>Start Point X: </source>
        <translation>Startpunkt X: </translation>
    </message>
    <message>
        <source>Start Point Y: </source>
        <translation>Startpunkt Y: </translation>
    </message>
    <message>
        <source>End Point X: </source>
        <translation>Endpunkt X: </translation>
    </message>
    <message>
        <source>End Point Y: </source>
        <translation>Endpunkt Y: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Enter a numeric experssion</source>
        <translation>Geben Sie einen numerischen Ausdruck ein</translation>
    </message>
    <message>
        <source>Testdiameter exeded</source>
        <translation>Testdurchmesser überschritten</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::MapPage</name>
    <message>
        <source>Resolution: </source>
        <translation>Auflösung: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::ReliefPage</name>
    <message>
        <source>PlotType</source>
        <translation>Plot-Typ</translation>
    </message>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::SigmaMapPage</name>
    <message>
        <source>SigmaRange: </source>
        <translation>Sigma-Bereich: </translation>
    </message>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::SigmaReliefPage</name>
    <message>
        <source>SigmaRange: </source>
        <translation>Sigma-Bereich: </translation>
    </message>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::ValuePlotPage</name>
    <message>
        <source>Plot Colors:</source>
        <translation>Plot-Farben:</translation>
    </message>
</context>
<context>
    <name>quorvel::demo::ViewPage</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>WaferRotation:</source>
        <translation>Waferdrehung:</translation>
    </message>
    <message>
        <source>XResolution: </source>
        <translation>X-Auflösung: </translation>
    </message>
    <message>
        <source>YResolution: </source>
        <translation>Y-Auflösung: </translation>
    </message>
    <message>
        <source>PlotScale: </source>
        <translation>Skalierung: </translation>
    </message>
    <message>
        <source>GridRotation:</source>
        <translation>Gitterdrehung:</translation>
    </message>
    <message>
        <source>GridInclination:</source>
        <translation>Gitterneigung:</translation>
    </message>
    <message>
        <source>Bar width: </source>
        <translation>Balkenbreite: </translation>
    </message>
    <message>
        <source>Bar depth: </source>
        <translation>Balkentiefe: </translation>
    </message>
    <message>
        <source>Beam Scale: </source>
        <translation>Balkenskalierung: </translation>
    </message>
</context>
<context>
    <name>quorvel::demo::frmPrint</name>
    <message>
        <source>Print - Methods</source>
        <translation>Print - Methoden</translation>
    </message>
    <message>
        <source>Prints the plot to the specified PrinterObj.</source>
        <translation>Druckt den Plot auf das angegebene PrinterObj.</translation>
    </message>
    <message>
        <source>Prints the wafer statistic information to the specified PrinterObj.</source>
        <translation>Druckt die statistischen Informationen des Wafers auf das angegebene PrinterObj.</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Prints the wafer size information to the specified PrinterObj.</source>
        <translation>Druckt die Angaben zur Wafergröße auf das angegebene PrinterObj.</translation>
    </message>
    <message>
        <source>Prints the wafer legend to the specified PrinterObj.</source>
        <translation>Druckt die Legende des Wafers auf das angegebene PrinterObj.</translation>
    </message>
    <message>
        <source>PrinterObj - Property</source>
        <translation>PrinterObj - Eigenschaft</translation>
    </message>
    <message>
        <source>Sets a  object, to print the wafer plot to. A picturebox-object or the system printer object can be assgined.</source>
        <translation>Legt ein Objekt fest, auf das der Wafer-Plot gedruckt wird. Zugewiesen werden kann ein PictureBox-Objekt oder das Systemdruckerobjekt.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotHist</name>
    <message>
        <source>Histogram Options</source>
        <translation>Histogramm-Optionen</translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>Auflösung </translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung : </translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiche</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt1D</name>
    <message>
        <source>Define Plot Options</source>
        <translation>Plot-Optionen festlegen</translation>
    </message>
    <message>
        <source>Line Scan</source>
        <translation>Linienscan</translation>
    </message>
    <message>
        <source>%1 X: </source>
        <translation>%1 X: </translation>
    </message>
    <message>
        <source>%1 Y: </source>
        <translation>%1 Y: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Point + Angle :</source>
        <translation>Punkt + Winkel :</translation>
    </message>
    <message>
        <source>Rotation Point</source>
        <translation>Drehpunkt</translation>
    </message>
    <message>
        <source>Start Angle: </source>
        <translation>Startwinkel: </translation>
    </message>
    <message>
        <source>Two Points :</source>
        <translation>Zwei Punkte :</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>End Point</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a numeric experssion</source>
        <translation>Geben Sie einen numerischen Ausdruck ein</translation>
    </message>
    <message>
        <source>Testdiameter exeded</source>
        <translation>Testdurchmesser überschritten</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt2DC</name>
    <message>
        <source>2D Contour Plot</source>
        <translation>2D-Höhenlinienplot</translation>
    </message>
    <message>
        <source>Interval </source>
        <translation>Intervall </translation>
    </message>
    <message>
        <source>Draw Plot:</source>
        <translation>Plot zeichnen:</translation>
    </message>
    <message>
        <source>Plot Resolution:</source>
        <translation>Plot-Auflösung:</translation>
    </message>
    <message>
        <source>Marked Sites:</source>
        <translation>Markierte Messpunkte:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt2d</name>
    <message>
        <source>2D Plot</source>
        <translation>2D-Plot</translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>Auflösung </translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung : </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt2ds</name>
    <message>
        <source>2D Sigma Plot</source>
        <translation>2D-Sigma-Plot</translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>Auflösung </translation>
    </message>
    <message>
        <source>Sigma Range </source>
        <translation>Sigma-Bereich </translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung : </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sigma Range: </source>
        <translation>Sigma-Bereich: </translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt3DB</name>
    <message>
        <source>3D Bar Plot</source>
        <translation>3D-Balkenplot</translation>
    </message>
    <message>
        <source>Bar width </source>
        <translation>Balkenbreite </translation>
    </message>
    <message>
        <source>Bar depth </source>
        <translation>Balkentiefe </translation>
    </message>
    <message>
        <source>Scale factor </source>
        <translation>Skalierungsfaktor </translation>
    </message>
    <message>
        <source>Bar width: </source>
        <translation>Balkenbreite: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bar depth:</source>
        <translation>Balkentiefe:</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Skalierung: </translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Inclination:</source>
        <translation>Neigung:</translation>
    </message>
    <message>
        <source>Beam Rotation:</source>
        <translation>Balkendrehung:</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt3d</name>
    <message>
        <source>Plot Type</source>
        <translation>Plot-Typ</translation>
    </message>
    <message>
        <source>Polys + Edge</source>
        <translation>Polygone + Kanten</translation>
    </message>
    <message>
        <source>Hidden Wireframe</source>
        <translation>Verdecktes Drahtgitter</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Drahtgitter</translation>
    </message>
    <message>
        <source>3D Plot</source>
        <translation>3D-Plot</translation>
    </message>
    <message>
        <source>X Resolution </source>
        <translation>X-Auflösung </translation>
    </message>
    <message>
        <source>Y Resolution </source>
        <translation>Y-Auflösung </translation>
    </message>
    <message>
        <source>Scale Factor </source>
        <translation>Skalierungsfaktor </translation>
    </message>
    <message>
        <source>Resolution X: </source>
        <translation>Auflösung X: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Resolution Y: </source>
        <translation>Auflösung Y: </translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Skalierung: </translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Inclination:</source>
        <translation>Neigung:</translation>
    </message>
</context>
<context>
    <name>quorvel::frmPlotOpt3ds</name>
    <message>
        <source>3D Plot</source>
        <translation>3D-Plot</translation>
    </message>
    <message>
        <source>X Resolution </source>
        <translation>X-Auflösung </translation>
    </message>
    <message>
        <source>Y Resolution </source>
        <translation>Y-Auflösung </translation>
    </message>
    <message>
        <source>Scale Factor </source>
        <translation>Skalierungsfaktor </translation>
    </message>
    <message>
        <source>Resolution X: </source>
        <translation>Auflösung X: </translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Resolution Y: </source>
        <translation>Auflösung Y: </translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Skalierung: </translation>
    </message>
    <message>
        <source>Sigma Range: </source>
        <translation>Sigma-Bereich: </translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Inclination:</source>
        <translation>Neigung:</translation>
    </message>
</context>
</TS>

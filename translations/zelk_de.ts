<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Core</name>
    <message>
        <source>Delta T above 10: do not spray, droplets evaporate</source>
        <translation>Delta T über 10: nicht spritzen, Tropfen verdunsten</translation>
    </message>
    <message>
        <source>Wind above 20 km/h: drift risk, do not spray</source>
        <translation>Wind über 20 km/h: Abdriftgefahr, nicht spritzen</translation>
    </message>
    <message>
        <source>Wind below 3 km/h: risk of an inversion, do not spray</source>
        <translation>Wind unter 3 km/h: Inversionsgefahr, nicht spritzen</translation>
    </message>
    <message>
        <source>Delta T below 2: droplets persist, drift risk</source>
        <translation>Delta T unter 2: Tropfen bleiben lange in der Luft, Abdriftgefahr</translation>
    </message>
    <message>
        <source>Delta T 8 to 10: marginal, use a coarser spray</source>
        <translation>Delta T 8 bis 10: grenzwertig, gröberes Tropfenspektrum wählen</translation>
    </message>
    <message>
        <source>Conditions suitable for spraying</source>
        <translation>Bedingungen zum Spritzen geeignet</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Diameter in Meters</source>
        <translation>Durchmesser in Metern</translation>
    </message>
    <message>
        <source>The area of a circle equals, (Pi x Diameter squared) divided by 4</source>
        <translation>Die Fläche eines Kreises ist (Pi x Durchmesser zum Quadrat) geteilt durch 4</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Base in Meters</source>
        <translation>Grundseite in Metern</translation>
    </message>
    <message>
        <source>Height in Meters</source>
        <translation>Höhe in Metern</translation>
    </message>
    <message>
        <source>The area of a Triangle equals, (Base times Height) divided by 2</source>
        <translation>Die Fläche eines Dreiecks ist (Grundseite mal Höhe) geteilt durch 2</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Side Length in Meters</source>
        <translation>Seitenlänge in Metern</translation>
    </message>
    <message>
        <source>The area of a Square equals, (Length times Width)</source>
        <translation>Die Fläche eines Quadrats ist (Länge mal Breite)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Length in Meters</source>
        <translation>Länge in Metern</translation>
    </message>
    <message>
        <source>Width in Meters</source>
        <translation>Breite in Metern</translation>
    </message>
    <message>
        <source>The area of a Rectangle equals, (Length times Width)</source>
        <translation>Die Fläche eines Rechtecks ist (Länge mal Breite)</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>The area of a Parallelogram equals, (Base times Height)</source>
        <translation>Die Fläche eines Parallelogramms ist (Grundseite mal Höhe)</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>B1 in Meters</source>
        <translation>b1 in Metern</translation>
    </message>
    <message>
        <source>B2 in Meters</source>
        <translation>b2 in Metern</translation>
    </message>
    <message>
        <source>The area of a Trapeziod equals, (1/2 (b1 + b2) x height)</source>
        <translation>Die Fläche eines Trapezes ist (1/2 (b1 + b2) x Höhe)</translation>
    </message>
    <message>
        <source>%1 (low, high)</source>
        <translation>%1 (niedrig, hoch)</translation>
    </message>
    <message>
        <source>%1 (low)</source>
        <translation>%1 (niedrig)</translation>
    </message>
    <message>
        <source>%1 (high)</source>
        <translation>%1 (hoch)</translation>
    </message>
    <message>
        <source>no catch test</source>
        <translation>kein Auslitertest</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>no catch time</source>
        <translation>keine Auffangzeit</translation>
    </message>
    <message>
        <source>not a job file</source>
        <translation>keine Auftragsdatei</translation>
    </message>
    <message>
        <source>too large to read</source>
        <translation>zu groß zum Lesen</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a larger size than 08 is needed.</source>
        <translation>Keine Düsengröße passt zum Druckbereich: Es wird eine größere als 08 benötigt.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a smaller size than 01 is needed.</source>
        <translation>Keine Düsengröße passt zum Druckbereich: Es wird eine kleinere als 01 benötigt.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: the flow lies between two sizes, widen the range.</source>
        <translation>Keine Düsengröße passt zum Druckbereich: Der Durchfluss liegt zwischen zwei Größen, den Bereich erweitern.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>lilac</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>No pressure in the newest test to compare with a new nozzle.</source>
        <translation>Im neuesten Test fehlt der Druck für den Vergleich mit einer neuen Düse.</translation>
    </message>
    <message>
        <source>No nozzle rising since %1.</source>
        <translation>Seit %1 steigt bei keiner Düse der Durchfluss.</translation>
    </message>
    <message>
        <source>Rising since %1: %2.</source>
        <translation>Durchfluss steigt seit %1: %2.</translation>
    </message>
    <message>
        <source>Every nozzle is within the wear limit of a new one.</source>
        <translation>Jede Düse liegt innerhalb der Verschleißgrenze gegenüber einer neuen.</translation>
    </message>
    <message>
        <source>Worn, replace: %1.</source>
        <translation>Verschlissen, ersetzen: %1.</translation>
    </message>
    <message>
        <source>Check for blockage: %1.</source>
        <translation>Auf Verstopfung prüfen: %1.</translation>
    </message>
    <message>
        <source>No catch test drawn.</source>
        <translation>Kein Auslitertest gezeichnet.</translation>
    </message>
    <message>
        <source>Every nozzle is inside the allowed band.</source>
        <translation>Jede Düse liegt im zulässigen Bereich.</translation>
    </message>
    <message>
        <source>Outside the allowed band: %1.</source>
        <translation>Außerhalb des zulässigen Bereichs: %1.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Enter an air temperature from -20 to 50 °C</source>
        <translation>Geben Sie eine Lufttemperatur von -20 bis 50 °C ein</translation>
    </message>
    <message>
        <source>Enter a relative humidity from 5 to 99 %</source>
        <translation>Geben Sie eine relative Luftfeuchte von 5 bis 99 % ein</translation>
    </message>
    <message>
        <source>Enter a wind speed of 0 km/h or more</source>
        <translation>Geben Sie eine Windgeschwindigkeit ab 0 km/h ein</translation>
    </message>
    <message>
        <source>Wear limit (%): enter a number above 0.</source>
        <translation>Verschleißgrenze (%): Geben Sie eine Zahl über 0 ein.</translation>
    </message>
    <message>
        <source>Enter a catch time above 0 seconds to compare with a new nozzle.</source>
        <translation>Geben Sie eine Auffangzeit über 0 Sekunden ein, um mit einer neuen Düse zu vergleichen.</translation>
    </message>
    <message>
        <source>Enter a pressure above 0 bar to compare with a new nozzle.</source>
        <translation>Geben Sie einen Druck über 0 bar ein, um mit einer neuen Düse zu vergleichen.</translation>
    </message>
    <message>
        <source>Please Enter Variation Percentage</source>
        <translation>Bitte Abweichung in Prozent eingeben</translation>
    </message>
    <message>
        <source>Please Enter Catch Time</source>
        <translation>Bitte Auffangzeit eingeben</translation>
    </message>
    <message>
        <source>Please Enter Pressure</source>
        <translation>Bitte Druck eingeben</translation>
    </message>
    <message>
        <source>Please Enter a Number for Nozzle %1</source>
        <translation>Bitte eine Zahl für Düse %1 eingeben</translation>
    </message>
    <message>
        <source>Enter Nozzle Catch Information</source>
        <translation>Auffangmengen der Düsen eingeben</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Please Enter Tank Capacity in Liters</source>
        <translation>Bitte Tankinhalt in Litern eingeben</translation>
    </message>
    <message>
        <source>Please Calculate the Tank Mix First</source>
        <translation>Bitte zuerst die Tankmischung berechnen</translation>
    </message>
    <message>
        <source>Numbers Too Large to Calculate: Please Check Tank Capacity and Tank Mix</source>
        <translation>Zahlen zu groß zum Berechnen: Bitte Tankinhalt und Tankmischung prüfen</translation>
    </message>
    <message>
        <source>Liquid density (kg/L): enter a number above 0.</source>
        <translation>Dichte der Flüssigkeit (kg/L): Geben Sie eine Zahl über 0 ein.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): enter a number above 0.</source>
        <translation>Niedrigster Druck (bar): Geben Sie eine Zahl über 0 ein.</translation>
    </message>
    <message>
        <source>Highest pressure (bar): enter a number above 0.</source>
        <translation>Höchster Druck (bar): Geben Sie eine Zahl über 0 ein.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): it is above the highest pressure; lower it.</source>
        <translation>Niedrigster Druck (bar): Er liegt über dem höchsten Druck; bitte verringern.</translation>
    </message>
    <message>
        <source>Please Enter Desired Application Rate</source>
        <translation>Bitte gewünschte Aufwandmenge eingeben</translation>
    </message>
    <message>
        <source>Please Enter km/h</source>
        <translation>Bitte km/h eingeben</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Spacing</source>
        <translation>Bitte Düsenabstand eingeben</translation>
    </message>
    <message>
        <source>Flow too large for a range: check the rate, speed and spacing</source>
        <translation>Durchfluss zu groß für einen Bereich: Aufwandmenge, Geschwindigkeit und Abstand prüfen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Pressure</source>
        <translation>Bitte Druck laut Düsentabelle eingeben</translation>
    </message>
    <message>
        <source>Please Enter Actual Catch in l/min</source>
        <translation>Bitte tatsächliche Auffangmenge in l/min eingeben</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Flow in l/min.</source>
        <translation>Bitte Durchfluss laut Düsentabelle in l/min eingeben.</translation>
    </message>
    <message>
        <source>Please Enter L/ha</source>
        <translation>Bitte L/ha eingeben</translation>
    </message>
    <message>
        <source>Please Enter Distance</source>
        <translation>Bitte Strecke eingeben</translation>
    </message>
    <message>
        <source>Enter Timd</source>
        <translation>Zeit eingeben</translation>
    </message>
    <message>
        <source>Please Enter Product Rate</source>
        <translation>Bitte Mittelaufwandmenge eingeben</translation>
    </message>
    <message>
        <source>Please Enter Sprayer Calibration Rate</source>
        <translation>Bitte ausgeliterte Aufwandmenge der Feldspritze eingeben</translation>
    </message>
    <message>
        <source>Please Enter Area to be sprayed</source>
        <translation>Bitte zu spritzende Fläche eingeben</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Die Datei ist größer als 64 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Sprayer - </source>
        <translation>Feldspritze - </translation>
    </message>
    <message>
        <source>Last Sprayer Inspection - </source>
        <translation>Letzte Spritzenprüfung - </translation>
    </message>
    <message>
        <source>Crop or Site - </source>
        <translation>Kultur oder Fläche - </translation>
    </message>
    <message>
        <source>Product Registration No - </source>
        <translation>Zulassungsnummer des Mittels - </translation>
    </message>
    <message>
        <source>Start Time - </source>
        <translation>Beginn - </translation>
    </message>
    <message>
        <source>Finish Time - </source>
        <translation>Ende - </translation>
    </message>
    <message>
        <source>Wind - </source>
        <translation>Wind - </translation>
    </message>
    <message>
        <source>Air Temperature - </source>
        <translation>Lufttemperatur - </translation>
    </message>
    <message>
        <source>Relative Humidity - </source>
        <translation>Relative Luftfeuchte - </translation>
    </message>
    <message>
        <source>Delta T - </source>
        <translation>Delta T - </translation>
    </message>
    <message>
        <source>Nozzles Low - </source>
        <translation>Düsen zu niedrig - </translation>
    </message>
    <message>
        <source>Nozzles High - </source>
        <translation>Düsen zu hoch - </translation>
    </message>
    <message>
        <source>Nozzle Size - </source>
        <translation>Düsengröße - </translation>
    </message>
    <message>
        <source>Variation Percentage - </source>
        <translation>Abweichung in Prozent - </translation>
    </message>
    <message>
        <source>Catch Time - </source>
        <translation>Auffangzeit - </translation>
    </message>
    <message>
        <source>Pressure - </source>
        <translation>Druck - </translation>
    </message>
    <message>
        <source>Average Output - </source>
        <translation>Mittlerer Ausstoß - </translation>
    </message>
    <message>
        <source>Minimin Allowable - </source>
        <translation>Zulässiges Minimum - </translation>
    </message>
    <message>
        <source>Maximum Allowable - </source>
        <translation>Zulässiges Maximum - </translation>
    </message>
    <message>
        <source>l/min per Nozzle - </source>
        <translation>l/min je Düse - </translation>
    </message>
    <message>
        <source>Company Name - </source>
        <translation>Firma - </translation>
    </message>
    <message>
        <source>Address 1 - </source>
        <translation>Adresse 1 - </translation>
    </message>
    <message>
        <source>Address 2 - </source>
        <translation>Adresse 2 - </translation>
    </message>
    <message>
        <source>City - </source>
        <translation>Ort - </translation>
    </message>
    <message>
        <source>State - </source>
        <translation>Bundesland - </translation>
    </message>
    <message>
        <source>Phone Number - </source>
        <translation>Telefonnummer - </translation>
    </message>
    <message>
        <source>Date - </source>
        <translation>Datum - </translation>
    </message>
    <message>
        <source>Applicator Name:  </source>
        <translation>Anwender:  </translation>
    </message>
    <message>
        <source>License No:  </source>
        <translation>Sachkundenachweis Nr.:  </translation>
    </message>
    <message>
        <source>Product to be applied:  </source>
        <translation>Auszubringendes Mittel:  </translation>
    </message>
    <message>
        <source>Notes:  </source>
        <translation>Notizen:  </translation>
    </message>
    <message>
        <source>Sprayer Tank Capacity - </source>
        <translation>Tankinhalt der Feldspritze - </translation>
    </message>
    <message>
        <source>Total Water required - </source>
        <translation>Benötigtes Wasser gesamt - </translation>
    </message>
    <message>
        <source>Total Water per Tank - </source>
        <translation>Wasser je Tankfüllung - </translation>
    </message>
    <message>
        <source>Milliliters per Liter - </source>
        <translation>Milliliter je Liter - </translation>
    </message>
    <message>
        <source>Milliliters of Product per Tank - </source>
        <translation>Milliliter Mittel je Tankfüllung - </translation>
    </message>
    <message>
        <source>Liters of Product per Tank - </source>
        <translation>Liter Mittel je Tankfüllung - </translation>
    </message>
    <message>
        <source>Desired Application Rate (Liters per Hectar) - </source>
        <translation>Gewünschte Aufwandmenge (Liter je Hektar) - </translation>
    </message>
    <message>
        <source>Application Speed - </source>
        <translation>Fahrgeschwindigkeit - </translation>
    </message>
    <message>
        <source>Nozzle Spacing - </source>
        <translation>Düsenabstand - </translation>
    </message>
    <message>
        <source>Liters per Minute (Per Nozzle) - </source>
        <translation>Liter je Minute (je Düse) - </translation>
    </message>
    <message>
        <source>Maximum Liters per Minute (Per Nozzle) - </source>
        <translation>Höchstens Liter je Minute (je Düse) - </translation>
    </message>
    <message>
        <source>Minimum Liters per Minute (Per Nozzle) - </source>
        <translation>Mindestens Liter je Minute (je Düse) - </translation>
    </message>
    <message>
        <source>Recommended Nozzle - </source>
        <translation>Empfohlene Düse - </translation>
    </message>
    <message>
        <source>Liquid Density - </source>
        <translation>Dichte der Flüssigkeit - </translation>
    </message>
    <message>
        <source>km/h - </source>
        <translation>km/h - </translation>
    </message>
    <message>
        <source>Calibrated Rate - </source>
        <translation>Ausgeliterte Aufwandmenge - </translation>
    </message>
    <message>
        <source> Liters</source>
        <translation> Liter</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source> Centimeters</source>
        <translation> Zentimeter</translation>
    </message>
    <message>
        <source> Hectars</source>
        <translation> Hektar</translation>
    </message>
    <message>
        <source>Not Entered</source>
        <translation>Nicht eingegeben</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Angaben zur Firma</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Anwendungsprotokoll</translation>
    </message>
    <message>
        <source>Nozzle Uniformity Screen Results</source>
        <translation>Ergebnisse der Düsengleichmäßigkeit</translation>
    </message>
    <message>
        <source>Nozzle Catch Test Results</source>
        <translation>Ergebnisse des Auslitertests</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Düse</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Düsenausstoß</translation>
    </message>
    <message>
        <source>Results from Multiple Tank Mixing Screen</source>
        <translation>Ergebnisse der Mischung für mehrere Tankfüllungen</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation>Tank 1 bis</translation>
    </message>
    <message>
        <source>Notes from Information Screen</source>
        <translation>Notizen aus den Angaben</translation>
    </message>
    <message>
        <source>Results from Speed Calculator Screen</source>
        <translation>Ergebnisse der Geschwindigkeitsberechnung</translation>
    </message>
    <message>
        <source>Results from Rate Calculator Screen</source>
        <translation>Ergebnisse der Aufwandmengenberechnung</translation>
    </message>
    <message>
        <source>Results from Calibration / Tank Mixing Screen</source>
        <translation>Ergebnisse von Auslitern / Tankmischung</translation>
    </message>
    <message>
        <source>Results from Nozzle Selection Screen</source>
        <translation>Ergebnisse der Düsenauswahl</translation>
    </message>
    <message>
        <source>Distance Traveled in Meters - </source>
        <translation>Gefahrene Strecke in Metern - </translation>
    </message>
    <message>
        <source>Time in Seconds - </source>
        <translation>Zeit in Sekunden - </translation>
    </message>
    <message>
        <source>Product Label Rate (Millileters per hectar) - </source>
        <translation>Aufwandmenge laut Etikett (Milliliter je Hektar) - </translation>
    </message>
    <message>
        <source>Actual Sprayer Calibration rate (Liters per Hectar) - </source>
        <translation>Ausgeliterte Aufwandmenge der Feldspritze (Liter je Hektar) - </translation>
    </message>
    <message>
        <source>Area to be Sprayed (in Hectars) - </source>
        <translation>Zu spritzende Fläche (in Hektar) - </translation>
    </message>
    <message>
        <source>Millileters of Product per Liter of water - </source>
        <translation>Milliliter Mittel je Liter Wasser - </translation>
    </message>
    <message>
        <source>Total Water Required - </source>
        <translation>Benötigtes Wasser gesamt - </translation>
    </message>
    <message>
        <source>Total Product Required (In Millileters) - </source>
        <translation>Benötigtes Mittel gesamt (in Milliliter) - </translation>
    </message>
    <message>
        <source>Total Product Required (In Liters) - </source>
        <translation>Benötigtes Mittel gesamt (in Liter) - </translation>
    </message>
    <message>
        <source> Millileters</source>
        <translation> Milliliter</translation>
    </message>
    <message>
        <source> Milliliters</source>
        <translation> Milliliter</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3 bar</source>
        <translation>%1 %2 bei %3 bar</translation>
    </message>
    <message>
        <source>  Zip Code - </source>
        <translation>  PLZ - </translation>
    </message>
</context>
<context>
    <name>Wind</name>
    <message>
        <source>Calm</source>
        <translation>Windstill</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNW</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sets up and calibrates a sprayer for one job.</source>
        <translation>Richtet eine Feldspritze für einen Auftrag ein und litert sie aus.</translation>
    </message>
    <message>
        <source>A job file to open.</source>
        <translation>Eine zu öffnende Auftragsdatei.</translation>
    </message>
</context>
<context>
    <name>zelk::AreaScreen</name>
    <message>
        <source>Area - Metric</source>
        <translation>Fläche - Metrisch</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select Shape</source>
        <translation>Form wählen</translation>
    </message>
    <message>
        <source>Area in Sq meters</source>
        <translation>Fläche in m²</translation>
    </message>
    <message>
        <source>Area in hectares</source>
        <translation>Fläche in Hektar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>zelk::CalibrationSheet</name>
    <message>
        <source>Calibration Sheet</source>
        <translation>Kalibrierblatt</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Anwendungsprotokoll</translation>
    </message>
    <message>
        <source>%1: %2 ml</source>
        <translation>%1: %2 ml</translation>
    </message>
    <message>
        <source>Catch Test</source>
        <translation>Auslitertest</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Düsenausstoß</translation>
    </message>
    <message>
        <source>Caught per Nozzle</source>
        <translation>Aufgefangen je Düse</translation>
    </message>
    <message>
        <source>Tank 1 to %1</source>
        <translation>Tank 1 bis %1</translation>
    </message>
    <message>
        <source>Tank %1</source>
        <translation>Tank %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Aufwandmenge</translation>
    </message>
    <message>
        <source>Nozzle Recommendation</source>
        <translation>Düsenempfehlung</translation>
    </message>
    <message>
        <source>Tank Mix</source>
        <translation>Tankmischung</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Tankfüllungen</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>Das PDF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>Das PDF konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export Calibration Sheet</source>
        <translation>Kalibrierblatt exportieren</translation>
    </message>
</context>
<context>
    <name>zelk::CatchChartView</name>
    <message>
        <source>Worn</source>
        <translation>Ersatz</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Catch test chart</source>
        <translation>Diagramm des Auslitertests</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>Press Calculate to draw the catch test.</source>
        <translation>Auf „Berechnen“ drücken, um den Auslitertest zu zeichnen.</translation>
    </message>
    <message>
        <source>Allowed %1 to %2 ml</source>
        <translation>Zulässig %1 bis %2 ml</translation>
    </message>
    <message>
        <source>Average %1 ml</source>
        <translation>Mittel %1 ml</translation>
    </message>
    <message>
        <source>Outside the band</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>zelk::CatchHistoryWindow</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Auftragsdateien (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Catch Test History</source>
        <translation>Verlauf der Auslitertests</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Add Jobs…</source>
        <translation>Aufträge hinzufügen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Flow per nozzle in each test</source>
        <translation>Durchfluss je Düse in jedem Test</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>undated</source>
        <translation>ohne Datum</translation>
    </message>
    <message>
        <source> (no catch test)</source>
        <translation> (kein Auslitertest)</translation>
    </message>
    <message>
        <source>now  %1</source>
        <translation>jetzt  %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Düse %1</translation>
    </message>
    <message>
        <source>Add a job with a catch test first: there is nothing to export.</source>
        <translation>Zuerst einen Auftrag mit Auslitertest hinzufügen: Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>zelk::CatchTestScreen</name>
    <message>
        <source>Nozzle Uniformity Calculator - Metric</source>
        <translation>Düsengleichmäßigkeit - Metrisch</translation>
    </message>
    <message>
        <source>Enter Variation  Percentage</source>
        <translation>Abweichung in Prozent eingeben</translation>
    </message>
    <message>
        <source>(Standard: 5 to 10 Percent)</source>
        <translation>(Standard: 5 bis 10 Prozent)</translation>
    </message>
    <message>
        <source>Enter Catch Time In Seconds</source>
        <translation>Auffangzeit in Sekunden eingeben</translation>
    </message>
    <message>
        <source>(Standard: 20 to 60 Seconds)</source>
        <translation>(Standard: 20 bis 60 Sekunden)</translation>
    </message>
    <message>
        <source>Enter Pressure </source>
        <translation>Druck eingeben </translation>
    </message>
    <message>
        <source>(From Nozzle Spec Sheet)</source>
        <translation>(laut Düsendatenblatt)</translation>
    </message>
    <message>
        <source>Average Output  (In Milliliters)</source>
        <translation>Mittlerer Ausstoß (in Milliliter)</translation>
    </message>
    <message>
        <source>Minimum Allowable</source>
        <translation>Zulässiges Minimum</translation>
    </message>
    <message>
        <source>Maximum Allowable</source>
        <translation>Zulässiges Maximum</translation>
    </message>
    <message>
        <source>l/min Per Nozzle</source>
        <translation>l/min je Düse</translation>
    </message>
    <message>
        <source>Enter amount For Each Nozzle from Nozzle Catch Test </source>
        <translation>Menge jeder Düse aus dem Auslitertest eingeben </translation>
    </message>
    <message>
        <source>(Milliliters Caught per Nozzle)</source>
        <translation>(aufgefangene Milliliter je Düse)</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Düse %1</translation>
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
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Nozzle size</source>
        <translation>Düsengröße</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gewählt</translation>
    </message>
    <message>
        <source>Wear limit (%)</source>
        <translation>Verschleißgrenze (%)</translation>
    </message>
    <message>
        <source>How far a nozzle may flow from a new one</source>
        <translation>Wie weit der Durchfluss einer Düse von dem einer neuen abweichen darf</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Press Calculate first: the chart is empty.</source>
        <translation>Zuerst auf „Berechnen“ drücken: Das Diagramm ist leer.</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Press Calculate first: there is nothing to export.</source>
        <translation>Zuerst auf „Berechnen“ drücken: Es gibt nichts zu exportieren.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>this job</source>
        <translation>dieser Auftrag</translation>
    </message>
    <message>
        <source>%1 - this job</source>
        <translation>%1 - dieser Auftrag</translation>
    </message>
</context>
<context>
    <name>zelk::HistoryChartView</name>
    <message>
        <source>Catch test history chart</source>
        <translation>Verlaufsdiagramm der Auslitertests</translation>
    </message>
    <message>
        <source>Add job files with a catch test to draw their history.</source>
        <translation>Auftragsdateien mit Auslitertest hinzufügen, um ihren Verlauf zu zeichnen.</translation>
    </message>
    <message>
        <source>New nozzle %1 l/min</source>
        <translation>Neue Düse %1 l/min</translation>
    </message>
    <message>
        <source>%1 l/min</source>
        <translation>%1 l/min</translation>
    </message>
</context>
<context>
    <name>zelk::InfoScreen</name>
    <message>
        <source>Infomation - Metric</source>
        <translation>Information - Metrisch</translation>
    </message>
    <message>
        <source>Enter Information for Printed report</source>
        <translation>Angaben für den gedruckten Bericht eingeben</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Applicator Name</source>
        <translation>Anwender</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>Sachkunde-Nr.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Application record</source>
        <translation>Anwendungsprotokoll</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Now, %1</source>
        <translation>Jetzt, %1</translation>
    </message>
    <message>
        <source>Enter the time now</source>
        <translation>Die aktuelle Uhrzeit eintragen</translation>
    </message>
    <message>
        <source>Sprayer</source>
        <translation>Feldspritze</translation>
    </message>
    <message>
        <source>Last sprayer inspection</source>
        <translation>Letzte Spritzenprüfung</translation>
    </message>
    <message>
        <source>Crop or site</source>
        <translation>Kultur oder Fläche</translation>
    </message>
    <message>
        <source>Product registration no.</source>
        <translation>Zulassungsnr. des Mittels</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Wind speed (km/h)</source>
        <translation>Windgeschw. (km/h)</translation>
    </message>
    <message>
        <source>Air temperature (°C)</source>
        <translation>Lufttemperatur (°C)</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Rel. Luftfeuchte (%)</translation>
    </message>
    <message>
        <source>Delta T (°C)</source>
        <translation>Delta T (°C)</translation>
    </message>
    <message>
        <source>Wind from</source>
        <translation>Wind aus</translation>
    </message>
</context>
<context>
    <name>zelk::JobKeeper</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Auftragsdateien (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The job %1 could not be opened: %2</source>
        <translation>Der Auftrag %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Open Job</source>
        <translation>Auftrag öffnen</translation>
    </message>
    <message>
        <source>The job %1 could not be saved: %2</source>
        <translation>Der Auftrag %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Save changes to the job?</source>
        <translation>Änderungen am Auftrag speichern?</translation>
    </message>
</context>
<context>
    <name>zelk::LicenseWindow</name>
    <message>
        <source>End User License</source>
        <translation>Endbenutzer-Lizenz</translation>
    </message>
</context>
<context>
    <name>zelk::MainMenu</name>
    <message>
        <source>Enter Information</source>
        <translation>Angaben eingeben</translation>
    </message>
    <message>
        <source>Nozzle Uniformity</source>
        <translation>Düsengleichmäßigkeit</translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Aufwandmenge</translation>
    </message>
    <message>
        <source>Tank Mixing</source>
        <translation>Tankmischung</translation>
    </message>
    <message>
        <source>Select Correct Nozzle</source>
        <translation>Passende Düse wählen</translation>
    </message>
    <message>
        <source>Nozzle Pressure Drop</source>
        <translation>Druckabfall an der Düse</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Menu - Metric</source>
        <translation>Menü - Metrisch</translation>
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
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Feldspritzen-Kalibrierung</translation>
    </message>
    <message>
        <source>Metric Version</source>
        <translation>Metrische Version</translation>
    </message>
    <message>
        <source>A Computer based tool to assist in the proper setting and adjustment of Turf Sprayers.</source>
        <translation>Ein Computerprogramm, das beim richtigen Einstellen und Justieren von Rasen- und Feldspritzen hilft.</translation>
    </message>
    <message>
        <source>Select Desired Function</source>
        <translation>Gewünschte Funktion wählen</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Auftrag</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Open Job…</source>
        <translation>Auftrag öffnen…</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Save Job As…</source>
        <translation>Auftrag speichern unter…</translation>
    </message>
    <message>
        <source>Report Software Problems to: </source>
        <translation>Softwarefehler bitte melden an: </translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Programminformation</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool %1, copyright 2026 Zelk. All rights reserved.</source>
        <translation>Zelk Feldspritzen-Kalibrierung %1, Copyright 2026 Zelk. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Export Calibration Sheet…</source>
        <translation>Kalibrierblatt exportieren…</translation>
    </message>
</context>
<context>
    <name>zelk::MultipleTankScreen</name>
    <message>
        <source>Multiple Tank Mixing - Metric</source>
        <translation>Mehrere Tankfüllungen - Metrisch</translation>
    </message>
    <message>
        <source>Enter Sprayer Tank Capacity (In Liters)</source>
        <translation>Tankinhalt der Feldspritze eingeben (in Liter)</translation>
    </message>
    <message>
        <source>Total Water Required For Area to Be Sprayed</source>
        <translation>Benötigtes Wasser für die zu spritzende Fläche</translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation>Tank 1 bis</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Total Water Per Tank</source>
        <translation>Wasser je Tankfüllung</translation>
    </message>
    <message>
        <source>Milliliters per Liter (Product)</source>
        <translation>Milliliter je Liter (Mittel)</translation>
    </message>
    <message>
        <source>Product  (in Milliliters) Per Tank</source>
        <translation>Mittel (in Milliliter) je Tankfüllung</translation>
    </message>
    <message>
        <source>Product (In liters) Per Tank</source>
        <translation>Mittel (in Liter) je Tankfüllung</translation>
    </message>
    <message>
        <source>%1, last tank</source>
        <translation>%1, letzte Tankfüllung</translation>
    </message>
    <message>
        <source>&quot;Err&quot;  Indicates Over Available Number of Tanks for Calculation (Program Capacity 52 Tanks)</source>
        <translation>„Err“ bedeutet: mehr Tankfüllungen, als berechnet werden können (höchstens 52 Tankfüllungen)</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>zelk::NozzleSelectionScreen</name>
    <message>
        <source>Nozzle Selection - Metric</source>
        <translation>Düsenauswahl - Metrisch</translation>
    </message>
    <message>
        <source>Nozzle Selection</source>
        <translation>Düsenauswahl</translation>
    </message>
    <message>
        <source>Enter Desired Application Rate in L/ha</source>
        <translation>Gewünschte Aufwandmenge in L/ha eingeben</translation>
    </message>
    <message>
        <source>Enter Application Rate</source>
        <translation>Aufwandmenge eingeben</translation>
    </message>
    <message>
        <source>Enter Application Speed in km/h</source>
        <translation>Fahrgeschwindigkeit in km/h eingeben</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>km/h eingeben</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in Centimeters.</source>
        <translation>Düsenabstand in Zentimetern eingeben.</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in cm</source>
        <translation>Düsenabstand in cm eingeben</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>l/min. per Nozzle</source>
        <translation>l/min je Düse</translation>
    </message>
    <message>
        <source>Acceptable Range</source>
        <translation>Zulässiger Bereich</translation>
    </message>
    <message>
        <source>Refer to Nozzle Chart (Nozzle l/min Column)</source>
        <translation>Siehe Düsentabelle (Spalte l/min je Düse)</translation>
    </message>
    <message>
        <source>Acceptable Range +</source>
        <translation>Zulässiger Bereich +</translation>
    </message>
    <message>
        <source>Acceptable Range -</source>
        <translation>Zulässiger Bereich -</translation>
    </message>
    <message>
        <source>Nozzle chart</source>
        <translation>Düsentabelle</translation>
    </message>
    <message>
        <source>Liquid density (kg/L)</source>
        <translation>Dichte der Flüssigkeit (kg/L)</translation>
    </message>
    <message>
        <source>Water is %1</source>
        <translation>Wasser hat %1</translation>
    </message>
    <message>
        <source>Lowest pressure (bar)</source>
        <translation>Niedrigster Druck (bar)</translation>
    </message>
    <message>
        <source>Highest pressure (bar)</source>
        <translation>Höchster Druck (bar)</translation>
    </message>
    <message>
        <source>Pressure for the flow, by nozzle size</source>
        <translation>Druck für den Durchfluss, nach Düsengröße</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pressure (bar)</source>
        <translation>Druck (bar)</translation>
    </message>
    <message>
        <source>above range</source>
        <translation>über Bereich</translation>
    </message>
    <message>
        <source>below range</source>
        <translation>unter Bereich</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1 bar</translation>
    </message>
    <message>
        <source>Recommended: %1 (%2) at %3 bar</source>
        <translation>Empfohlen: %1 (%2) bei %3 bar</translation>
    </message>
</context>
<context>
    <name>zelk::PressureDropScreen</name>
    <message>
        <source>Pressure Drop - Metric</source>
        <translation>Druckabfall - Metrisch</translation>
    </message>
    <message>
        <source>Calculate Actual Pressure Drop at the Sprayer Nozzles.</source>
        <translation>Tatsächlichen Druckabfall an den Düsen der Feldspritze berechnen.</translation>
    </message>
    <message>
        <source>Actual Catch in l/min</source>
        <translation>Tatsächliche Auffangmenge in l/min</translation>
    </message>
    <message>
        <source>Enter Actual Nozzle Catch in l/min</source>
        <translation>Tatsächliche Auffangmenge der Düse in l/min eingeben</translation>
    </message>
    <message>
        <source>Actual Nozzle Pressure</source>
        <translation>Tatsächlicher Düsendruck</translation>
    </message>
    <message>
        <source>Nozzle Chart Flow in l/min</source>
        <translation>Durchfluss laut Düsentabelle in l/min</translation>
    </message>
    <message>
        <source>Enter Nozzle Chart Flow In l/min</source>
        <translation>Durchfluss laut Düsentabelle in l/min eingeben</translation>
    </message>
    <message>
        <source>Pressure from Nozzle Chart</source>
        <translation>Druck laut Düsentabelle</translation>
    </message>
    <message>
        <source>Enter Pressure From Nozzle Chart</source>
        <translation>Druck laut Düsentabelle eingeben</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>zelk::RateScreen</name>
    <message>
        <source>Calibration Rate - Metric</source>
        <translation>Aufwandmenge - Metrisch</translation>
    </message>
    <message>
        <source>Calibration Rate </source>
        <translation>Aufwandmenge </translation>
    </message>
    <message>
        <source>l/min (From Nozzle Uniformity Screen)</source>
        <translation>l/min (aus der Düsengleichmäßigkeit)</translation>
    </message>
    <message>
        <source>Enter l/min</source>
        <translation>l/min eingeben</translation>
    </message>
    <message>
        <source>km/h (From Speed Calculator)</source>
        <translation>km/h (aus der Geschwindigkeitsberechnung)</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>km/h eingeben</translation>
    </message>
    <message>
        <source>Nozzle Spacing (In Centimeters)</source>
        <translation>Düsenabstand (in Zentimeter)</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing</source>
        <translation>Düsenabstand eingeben</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>L/ha</source>
        <translation>L/ha</translation>
    </message>
</context>
<context>
    <name>zelk::SpeedScreen</name>
    <message>
        <source>Speed Calculator - Metric</source>
        <translation>Geschwindigkeit - Metrisch</translation>
    </message>
    <message>
        <source>Zelk Travel Speed Calculator</source>
        <translation>Zelk Fahrgeschwindigkeit</translation>
    </message>
    <message>
        <source>Distance (In Meters)</source>
        <translation>Strecke (in Meter)</translation>
    </message>
    <message>
        <source>Time (In Seconds)</source>
        <translation>Zeit (in Sekunden)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>zelk::TankMixScreen</name>
    <message>
        <source>Sprayer Calibration Tank Mix - Metric</source>
        <translation>Tankmischung der Feldspritze - Metrisch</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Feldspritzen-Kalibrierung</translation>
    </message>
    <message>
        <source>(Tank Mixing)</source>
        <translation>(Tankmischung)</translation>
    </message>
    <message>
        <source>Product Label Rate - m/ha Millileters per hectare. Manufacturers recommended Rate.</source>
        <translation>Aufwandmenge laut Etikett - ml/ha, Milliliter je Hektar. Vom Hersteller empfohlene Menge.</translation>
    </message>
    <message>
        <source>Enter Product Rate in m/ha</source>
        <translation>Mittelaufwandmenge in ml/ha eingeben</translation>
    </message>
    <message>
        <source>Sprayer Calibration Rate -l/ha  Liters per hectare, Per Manufacturers Recomendation.</source>
        <translation>Ausgeliterte Aufwandmenge - l/ha, Liter je Hektar, nach Empfehlung des Herstellers.</translation>
    </message>
    <message>
        <source>Enter Actual Sprayer Output</source>
        <translation>Tatsächlichen Ausstoß der Feldspritze eingeben</translation>
    </message>
    <message>
        <source>Area to be sprayed (in Hectares)</source>
        <translation>Zu spritzende Fläche (in Hektar)</translation>
    </message>
    <message>
        <source>Milliliters of Product per Liter of Water</source>
        <translation>Milliliter Mittel je Liter Wasser</translation>
    </message>
    <message>
        <source>(Millileters)</source>
        <translation>(Milliliter)</translation>
    </message>
    <message>
        <source>Total Water required for Area to be sprayed</source>
        <translation>Benötigtes Wasser für die zu spritzende Fläche</translation>
    </message>
    <message>
        <source>(Liters)</source>
        <translation>(Liter)</translation>
    </message>
    <message>
        <source>Total Product required for Area to be sprayed </source>
        <translation>Benötigtes Mittel für die zu spritzende Fläche </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Multiple Tank Mix</source>
        <translation>Mehrere Tankfüllungen</translation>
    </message>
</context>
<context>
    <name>zelk::TextEditor</name>
    <message>
        <source>Document - Text Editor</source>
        <translation>Dokument - Texteditor</translation>
    </message>
    <message>
        <source> - Text Editor</source>
        <translation> - Texteditor</translation>
    </message>
    <message>
        <source>- Text Editor</source>
        <translation>- Texteditor</translation>
    </message>
    <message>
        <source>Do you want to save the current document?</source>
        <translation>Möchten Sie das aktuelle Dokument speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the current document</source>
        <translation>Möchten Sie das aktuelle Dokument speichern</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Find Results</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export &amp;PDF…</source>
        <translation>Als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;White Background</source>
        <translation>&amp;Weißer Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Red Background</source>
        <translation>&amp;Roter Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Blue Background</source>
        <translation>B&amp;lauer Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>S&amp;chrift</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>This would make a paragraph too tall for the editor to lay out. Choose a smaller font, widen the window or break the text into shorter paragraphs.</source>
        <translation>Damit würde ein Absatz zu hoch, um ihn im Editor darzustellen. Wählen Sie eine kleinere Schrift, verbreitern Sie das Fenster oder teilen Sie den Text in kürzere Absätze.</translation>
    </message>
    <message>
        <source>This would make the document too tall for the editor to lay out. Choose a smaller font, widen the window or make the document shorter.</source>
        <translation>Damit würde das Dokument zu hoch, um es im Editor darzustellen. Wählen Sie eine kleinere Schrift, verbreitern Sie das Fenster oder kürzen Sie das Dokument.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it has a paragraph too long for the editor to lay out at this window&apos;s width.</source>
        <translation>Sie hat einen Absatz, der bei dieser Fensterbreite zu lang für den Editor ist.</translation>
    </message>
    <message>
        <source>it is too long for the editor to lay out at this window&apos;s width.</source>
        <translation>Sie ist bei dieser Fensterbreite zu lang für den Editor.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>Das PDF konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>Wonach suchen?</translation>
    </message>
    <message>
        <source>Enter search String</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>No further match: found again from the start.</source>
        <translation>Kein weiterer Treffer: wieder vom Anfang an gefunden.</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Suchbegriff nicht gefunden</translation>
    </message>
    <message>
        <source>a paragraph is too long to lay out on a page; split it, or make its text smaller.</source>
        <translation>ein Absatz ist zu lang, um ihn auf einer Seite zu setzen; teilen Sie ihn oder verkleinern Sie die Schrift.</translation>
    </message>
    <message>
        <source>The document cannot be printed: %1</source>
        <translation>Das Dokument kann nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>zelk::UserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
</TS>

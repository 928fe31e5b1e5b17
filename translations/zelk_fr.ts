<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Core</name>
    <message>
        <source>Delta T above 10: do not spray, droplets evaporate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind above 20 km/h: drift risk, do not spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind below 3 km/h: risk of an inversion, do not spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta T below 2: droplets persist, drift risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta T 8 to 10: marginal, use a coarser spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions suitable for spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of a circle equals, (Pi x Diameter squared) divided by 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of a Triangle equals, (Base times Height) divided by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Length in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of a Square equals, (Length times Width)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of a Rectangle equals, (Length times Width)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of a Parallelogram equals, (Base times Height)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B1 in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B2 in Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of a Trapeziod equals, (1/2 (b1 + b2) x height)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (low, high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no catch test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no catch time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a job file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No size fits the pressure range: a larger size than 08 is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No size fits the pressure range: a smaller size than 01 is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No size fits the pressure range: the flow lies between two sizes, widen the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lilac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Enter an air temperature from -20 to 50 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a relative humidity from 5 to 99 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a wind speed of 0 km/h or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear limit (%): enter a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a catch time above 0 seconds to compare with a new nozzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a pressure above 0 bar to compare with a new nozzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Variation Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Catch Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter a Number for Nozzle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Nozzle Catch Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Tank Capacity in Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Calculate the Tank Mix First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers Too Large to Calculate: Please Check Tank Capacity and Tank Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid density (kg/L): enter a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest pressure (bar): enter a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest pressure (bar): enter a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest pressure (bar): it is above the highest pressure; lower it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Desired Application Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Nozzle Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow too large for a range: check the rate, speed and spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Actual Catch in l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Flow in l/min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter L/ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Timd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Product Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Sprayer Calibration Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Area to be sprayed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Sprayer - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Sprayer Inspection - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop or Site - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Registration No - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Time - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Temperature - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Humidity - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta T - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzles Low - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzles High - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Size - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variation Percentage - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch Time - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Output - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimin Allowable - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Allowable - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min per Nozzle - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 2 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applicator Name:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License No:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product to be applied:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprayer Tank Capacity - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Water required - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Water per Tank - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliters per Liter - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliters of Product per Tank - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters of Product per Tank - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Application Rate (Liters per Hectar) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Speed - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Spacing - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters per Minute (Per Nozzle) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Liters per Minute (Per Nozzle) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Liters per Minute (Per Nozzle) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Nozzle - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid Density - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated Rate - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Centimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hectars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Millileters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Milliliters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Uniformity Screen Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Catch Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from Multiple Tank Mixing Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes from Information Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from Speed Calculator Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from Rate Calculator Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from Calibration / Tank Mixing Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from Nozzle Selection Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Traveled in Meters - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in Seconds - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Label Rate (Millileters per hectar) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Sprayer Calibration rate (Liters per Hectar) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area to be Sprayed (in Hectars) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millileters of Product per Liter of water - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Water Required - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Product Required (In Millileters) - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Product Required (In Liters) - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sets up and calibrates a sprayer for one job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job file to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::AreaScreen</name>
    <message>
        <source>Area - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area in Sq meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area in hectares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::CalibrationSheet</name>
    <message>
        <source>Calibration Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught per Nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Recommendation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Calibration Sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::CatchChartView</name>
    <message>
        <source>Worn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch test chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Calculate to draw the catch test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed %1 to %2 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average %1 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the band</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::CatchHistoryWindow</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catch Test History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Jobs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow per nozzle in each test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (no catch test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a job with a catch test first: there is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::CatchTestScreen</name>
    <message>
        <source>Nozzle Uniformity Calculator - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Variation  Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Standard: 5 to 10 Percent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Catch Time In Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Standard: 20 to 60 Seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Pressure </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(From Nozzle Spec Sheet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Output  (In Milliliters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Allowable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Allowable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min Per Nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amount For Each Nozzle from Nozzle Catch Test </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Milliliters Caught per Nozzle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wear limit (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a nozzle may flow from a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Calculate first: the chart is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Calculate first: there is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::HistoryChartView</name>
    <message>
        <source>Catch test history chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add job files with a catch test to draw their history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New nozzle %1 l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 l/min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::InfoScreen</name>
    <message>
        <source>Infomation - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Information for Printed report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applicator Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the time now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sprayer inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop or site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product registration no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temperature (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta T (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::JobKeeper</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to the job?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::LicenseWindow</name>
    <message>
        <source>End User License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::MainMenu</name>
    <message>
        <source>Enter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Correct Nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Pressure Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Computer based tool to assist in the proper setting and adjustment of Turf Sprayers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Desired Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Job…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Job As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Calibration Sheet…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Software Problems to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool %1, copyright 2026 Zelk. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::MultipleTankScreen</name>
    <message>
        <source>Multiple Tank Mixing - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Sprayer Tank Capacity (In Liters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Water Required For Area to Be Sprayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Water Per Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliters per Liter (Product)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product  (in Milliliters) Per Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product (In liters) Per Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, last tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Err&quot;  Indicates Over Available Number of Tanks for Calculation (Program Capacity 52 Tanks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::NozzleSelectionScreen</name>
    <message>
        <source>Nozzle Selection - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Desired Application Rate in L/ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Application Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Application Speed in km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in Centimeters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min. per Nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer to Nozzle Chart (Nozzle l/min Column)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable Range +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable Range -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid density (kg/L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest pressure (bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest pressure (bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure for the flow, by nozzle size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure (bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended: %1 (%2) at %3 bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::PressureDropScreen</name>
    <message>
        <source>Pressure Drop - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Actual Pressure Drop at the Sprayer Nozzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Catch in l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Actual Nozzle Catch in l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Nozzle Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Chart Flow in l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Nozzle Chart Flow In l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure from Nozzle Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Pressure From Nozzle Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::RateScreen</name>
    <message>
        <source>Calibration Rate - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Rate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min (From Nozzle Uniformity Screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h (From Speed Calculator)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Spacing (In Centimeters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/ha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::SpeedScreen</name>
    <message>
        <source>Speed Calculator - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Travel Speed Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (In Meters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (In Seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::TankMixScreen</name>
    <message>
        <source>Sprayer Calibration Tank Mix - Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Tank Mixing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Label Rate - m/ha Millileters per hectare. Manufacturers recommended Rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Product Rate in m/ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprayer Calibration Rate -l/ha  Liters per hectare, Per Manufacturers Recomendation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Actual Sprayer Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area to be sprayed (in Hectares)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliliters of Product per Liter of Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Millileters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Water required for Area to be sprayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Liters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Product required for Area to be sprayed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Tank Mix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::TextEditor</name>
    <message>
        <source>Document - Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the current document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;White Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blue Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This would make a paragraph too tall for the editor to lay out. Choose a smaller font, widen the window or break the text into shorter paragraphs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This would make the document too tall for the editor to lay out. Choose a smaller font, widen the window or make the document shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has a paragraph too long for the editor to lay out at this window&apos;s width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too long for the editor to lay out at this window&apos;s width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter search String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further match: found again from the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelk::UserGuide</name>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

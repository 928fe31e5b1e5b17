<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Core</name>
    <message>
        <source>Delta T above 10: do not spray, droplets evaporate</source>
        <translation>Delta T superior a 10: no pulverice, las gotas se evaporan</translation>
    </message>
    <message>
        <source>Wind above 20 km/h: drift risk, do not spray</source>
        <translation>Viento superior a 20 km/h: riesgo de deriva, no pulverice</translation>
    </message>
    <message>
        <source>Wind below 3 km/h: risk of an inversion, do not spray</source>
        <translation>Viento inferior a 3 km/h: riesgo de inversión térmica, no pulverice</translation>
    </message>
    <message>
        <source>Delta T below 2: droplets persist, drift risk</source>
        <translation>Delta T inferior a 2: las gotas persisten en el aire, riesgo de deriva</translation>
    </message>
    <message>
        <source>Delta T 8 to 10: marginal, use a coarser spray</source>
        <translation>Delta T de 8 a 10: condiciones límite, use gotas más gruesas</translation>
    </message>
    <message>
        <source>Conditions suitable for spraying</source>
        <translation>Condiciones adecuadas para pulverizar</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Diameter in Meters</source>
        <translation>Diámetro en metros</translation>
    </message>
    <message>
        <source>The area of a circle equals, (Pi x Diameter squared) divided by 4</source>
        <translation>La superficie de un círculo es igual a (Pi x diámetro al cuadrado) dividido entre 4</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Base in Meters</source>
        <translation>Base en metros</translation>
    </message>
    <message>
        <source>Height in Meters</source>
        <translation>Altura en metros</translation>
    </message>
    <message>
        <source>The area of a Triangle equals, (Base times Height) divided by 2</source>
        <translation>La superficie de un triángulo es igual a (base por altura) dividido entre 2</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Side Length in Meters</source>
        <translation>Lado en metros</translation>
    </message>
    <message>
        <source>The area of a Square equals, (Length times Width)</source>
        <translation>La superficie de un cuadrado es igual a (largo por ancho)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Length in Meters</source>
        <translation>Largo en metros</translation>
    </message>
    <message>
        <source>Width in Meters</source>
        <translation>Ancho en metros</translation>
    </message>
    <message>
        <source>The area of a Rectangle equals, (Length times Width)</source>
        <translation>La superficie de un rectángulo es igual a (largo por ancho)</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>The area of a Parallelogram equals, (Base times Height)</source>
        <translation>La superficie de un paralelogramo es igual a (base por altura)</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>B1 in Meters</source>
        <translation>b1 en metros</translation>
    </message>
    <message>
        <source>B2 in Meters</source>
        <translation>b2 en metros</translation>
    </message>
    <message>
        <source>The area of a Trapeziod equals, (1/2 (b1 + b2) x height)</source>
        <translation>La superficie de un trapecio es igual a (1/2 (b1 + b2) x altura)</translation>
    </message>
    <message>
        <source>%1 (low, high)</source>
        <translation>%1 (baja, alta)</translation>
    </message>
    <message>
        <source>%1 (low)</source>
        <translation>%1 (baja)</translation>
    </message>
    <message>
        <source>%1 (high)</source>
        <translation>%1 (alta)</translation>
    </message>
    <message>
        <source>no catch test</source>
        <translation>sin prueba de aforo</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>no catch time</source>
        <translation>sin tiempo de recogida</translation>
    </message>
    <message>
        <source>not a job file</source>
        <translation>no es un archivo de trabajo</translation>
    </message>
    <message>
        <source>too large to read</source>
        <translation>demasiado grande para leerlo</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a larger size than 08 is needed.</source>
        <translation>Ningún tamaño se ajusta al rango de presión: se necesita un tamaño mayor que 08.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a smaller size than 01 is needed.</source>
        <translation>Ningún tamaño se ajusta al rango de presión: se necesita un tamaño menor que 01.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: the flow lies between two sizes, widen the range.</source>
        <translation>Ningún tamaño se ajusta al rango de presión: el caudal queda entre dos tamaños, amplíe el rango.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>lilac</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>Every nozzle is within the wear limit of a new one.</source>
        <translation>Todas las boquillas están dentro del límite de desgaste respecto a una nueva.</translation>
    </message>
    <message>
        <source>Worn, replace: %1.</source>
        <translation>Desgastadas, sustituir: %1.</translation>
    </message>
    <message>
        <source>Check for blockage: %1.</source>
        <translation>Revisar por obstrucción: %1.</translation>
    </message>
    <message>
        <source>No catch test drawn.</source>
        <translation>No hay prueba de aforo dibujada.</translation>
    </message>
    <message>
        <source>Every nozzle is inside the allowed band.</source>
        <translation>Todas las boquillas están dentro del margen admisible.</translation>
    </message>
    <message>
        <source>Outside the allowed band: %1.</source>
        <translation>Fuera del margen admisible: %1.</translation>
    </message>
    <message>
        <source>No pressure in the newest test to compare with a new nozzle.</source>
        <translation>La prueba más reciente no tiene presión para comparar con una boquilla nueva.</translation>
    </message>
    <message>
        <source>No nozzle rising since %1.</source>
        <translation>Ninguna boquilla ha subido desde %1.</translation>
    </message>
    <message>
        <source>Rising since %1: %2.</source>
        <translation>Han subido desde %1: %2.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Enter an air temperature from -20 to 50 °C</source>
        <translation>Indique una temperatura del aire de -20 a 50 °C</translation>
    </message>
    <message>
        <source>Enter a relative humidity from 5 to 99 %</source>
        <translation>Indique una humedad relativa de 5 a 99 %</translation>
    </message>
    <message>
        <source>Enter a wind speed of 0 km/h or more</source>
        <translation>Indique una velocidad del viento de 0 km/h o más</translation>
    </message>
    <message>
        <source>Wear limit (%): enter a number above 0.</source>
        <translation>Límite de desgaste (%): indique un número mayor que 0.</translation>
    </message>
    <message>
        <source>Enter a catch time above 0 seconds to compare with a new nozzle.</source>
        <translation>Indique un tiempo de recogida mayor que 0 segundos para comparar con una boquilla nueva.</translation>
    </message>
    <message>
        <source>Enter a pressure above 0 bar to compare with a new nozzle.</source>
        <translation>Indique una presión mayor que 0 bar para comparar con una boquilla nueva.</translation>
    </message>
    <message>
        <source>Please Enter Variation Percentage</source>
        <translation>Indique el porcentaje de variación</translation>
    </message>
    <message>
        <source>Please Enter Catch Time</source>
        <translation>Indique el tiempo de recogida</translation>
    </message>
    <message>
        <source>Please Enter Pressure</source>
        <translation>Indique la presión</translation>
    </message>
    <message>
        <source>Please Enter a Number for Nozzle %1</source>
        <translation>Indique un número para la boquilla %1</translation>
    </message>
    <message>
        <source>Enter Nozzle Catch Information</source>
        <translation>Indique el volumen recogido por boquilla</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Please Enter Tank Capacity in Liters</source>
        <translation>Indique la capacidad del tanque en litros</translation>
    </message>
    <message>
        <source>Please Calculate the Tank Mix First</source>
        <translation>Calcule primero la mezcla del tanque</translation>
    </message>
    <message>
        <source>Numbers Too Large to Calculate: Please Check Tank Capacity and Tank Mix</source>
        <translation>Números demasiado grandes para calcular: revise la capacidad del tanque y la mezcla del tanque</translation>
    </message>
    <message>
        <source>Liquid density (kg/L): enter a number above 0.</source>
        <translation>Densidad del líquido (kg/L): indique un número mayor que 0.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): enter a number above 0.</source>
        <translation>Presión mínima (bar): indique un número mayor que 0.</translation>
    </message>
    <message>
        <source>Highest pressure (bar): enter a number above 0.</source>
        <translation>Presión máxima (bar): indique un número mayor que 0.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): it is above the highest pressure; lower it.</source>
        <translation>Presión mínima (bar): supera la presión máxima; redúzcala.</translation>
    </message>
    <message>
        <source>Please Enter Desired Application Rate</source>
        <translation>Indique la dosis de aplicación deseada</translation>
    </message>
    <message>
        <source>Please Enter km/h</source>
        <translation>Indique los km/h</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Spacing</source>
        <translation>Indique la separación entre boquillas</translation>
    </message>
    <message>
        <source>Flow too large for a range: check the rate, speed and spacing</source>
        <translation>Caudal demasiado grande para un rango: revise la dosis, la velocidad y la separación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Pressure</source>
        <translation>Indique la presión según la tabla de boquillas</translation>
    </message>
    <message>
        <source>Please Enter Actual Catch in l/min</source>
        <translation>Indique el caudal medido en l/min</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Flow in l/min.</source>
        <translation>Indique el caudal según la tabla de boquillas en l/min.</translation>
    </message>
    <message>
        <source>Please Enter L/ha</source>
        <translation>Indique los L/ha</translation>
    </message>
    <message>
        <source>Please Enter Distance</source>
        <translation>Indique la distancia</translation>
    </message>
    <message>
        <source>Enter Timd</source>
        <translation>Indique el tiempo</translation>
    </message>
    <message>
        <source>Please Enter Product Rate</source>
        <translation>Indique la dosis del producto</translation>
    </message>
    <message>
        <source>Please Enter Sprayer Calibration Rate</source>
        <translation>Indique la dosis calibrada de la pulverizadora</translation>
    </message>
    <message>
        <source>Please Enter Area to be sprayed</source>
        <translation>Indique la superficie a pulverizar</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>El archivo supera los 64 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Sprayer - </source>
        <translation>Pulverizadora - </translation>
    </message>
    <message>
        <source>Last Sprayer Inspection - </source>
        <translation>Última inspección de la pulverizadora - </translation>
    </message>
    <message>
        <source>Crop or Site - </source>
        <translation>Cultivo o parcela - </translation>
    </message>
    <message>
        <source>Product Registration No - </source>
        <translation>N.º de registro del producto - </translation>
    </message>
    <message>
        <source>Start Time - </source>
        <translation>Hora de inicio - </translation>
    </message>
    <message>
        <source>Finish Time - </source>
        <translation>Hora de fin - </translation>
    </message>
    <message>
        <source>Wind - </source>
        <translation>Viento - </translation>
    </message>
    <message>
        <source>Air Temperature - </source>
        <translation>Temperatura del aire - </translation>
    </message>
    <message>
        <source>Relative Humidity - </source>
        <translation>Humedad relativa - </translation>
    </message>
    <message>
        <source>Delta T - </source>
        <translation>Delta T - </translation>
    </message>
    <message>
        <source>Nozzles Low - </source>
        <translation>Boquillas bajas - </translation>
    </message>
    <message>
        <source>Nozzles High - </source>
        <translation>Boquillas altas - </translation>
    </message>
    <message>
        <source>Nozzle Size - </source>
        <translation>Tamaño de boquilla - </translation>
    </message>
    <message>
        <source>Variation Percentage - </source>
        <translation>Porcentaje de variación - </translation>
    </message>
    <message>
        <source>Catch Time - </source>
        <translation>Tiempo de recogida - </translation>
    </message>
    <message>
        <source>Pressure - </source>
        <translation>Presión - </translation>
    </message>
    <message>
        <source>Average Output - </source>
        <translation>Volumen medio - </translation>
    </message>
    <message>
        <source>Minimin Allowable - </source>
        <translation>Mínimo admisible - </translation>
    </message>
    <message>
        <source>Maximum Allowable - </source>
        <translation>Máximo admisible - </translation>
    </message>
    <message>
        <source>l/min per Nozzle - </source>
        <translation>l/min por boquilla - </translation>
    </message>
    <message>
        <source>Company Name - </source>
        <translation>Empresa - </translation>
    </message>
    <message>
        <source>Address 1 - </source>
        <translation>Dirección 1 - </translation>
    </message>
    <message>
        <source>Address 2 - </source>
        <translation>Dirección 2 - </translation>
    </message>
    <message>
        <source>City - </source>
        <translation>Localidad - </translation>
    </message>
    <message>
        <source>State - </source>
        <translation>Estado/Provincia - </translation>
    </message>
    <message>
        <source>Phone Number - </source>
        <translation>Teléfono - </translation>
    </message>
    <message>
        <source>Date - </source>
        <translation>Fecha - </translation>
    </message>
    <message>
        <source>Applicator Name:  </source>
        <translation>Nombre del aplicador:  </translation>
    </message>
    <message>
        <source>License No:  </source>
        <translation>N.º de licencia:  </translation>
    </message>
    <message>
        <source>Product to be applied:  </source>
        <translation>Producto a aplicar:  </translation>
    </message>
    <message>
        <source>Notes:  </source>
        <translation>Notas:  </translation>
    </message>
    <message>
        <source>Sprayer Tank Capacity - </source>
        <translation>Capacidad del tanque de la pulverizadora - </translation>
    </message>
    <message>
        <source>Total Water required - </source>
        <translation>Agua total necesaria - </translation>
    </message>
    <message>
        <source>Total Water per Tank - </source>
        <translation>Agua total por tanque - </translation>
    </message>
    <message>
        <source>Milliliters per Liter - </source>
        <translation>Mililitros por litro - </translation>
    </message>
    <message>
        <source>Milliliters of Product per Tank - </source>
        <translation>Mililitros de producto por tanque - </translation>
    </message>
    <message>
        <source>Liters of Product per Tank - </source>
        <translation>Litros de producto por tanque - </translation>
    </message>
    <message>
        <source>Desired Application Rate (Liters per Hectar) - </source>
        <translation>Dosis de aplicación deseada (litros por hectárea) - </translation>
    </message>
    <message>
        <source>Application Speed - </source>
        <translation>Velocidad de avance - </translation>
    </message>
    <message>
        <source>Nozzle Spacing - </source>
        <translation>Separación entre boquillas - </translation>
    </message>
    <message>
        <source>Liters per Minute (Per Nozzle) - </source>
        <translation>Litros por minuto (por boquilla) - </translation>
    </message>
    <message>
        <source>Maximum Liters per Minute (Per Nozzle) - </source>
        <translation>Máximo de litros por minuto (por boquilla) - </translation>
    </message>
    <message>
        <source>Minimum Liters per Minute (Per Nozzle) - </source>
        <translation>Mínimo de litros por minuto (por boquilla) - </translation>
    </message>
    <message>
        <source>Recommended Nozzle - </source>
        <translation>Boquilla recomendada - </translation>
    </message>
    <message>
        <source>Liquid Density - </source>
        <translation>Densidad del líquido - </translation>
    </message>
    <message>
        <source>km/h - </source>
        <translation>km/h - </translation>
    </message>
    <message>
        <source>Calibrated Rate - </source>
        <translation>Dosis calibrada - </translation>
    </message>
    <message>
        <source> Liters</source>
        <translation> Litros</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> Segundos</translation>
    </message>
    <message>
        <source> Centimeters</source>
        <translation> Centímetros</translation>
    </message>
    <message>
        <source> Hectars</source>
        <translation> Hectáreas</translation>
    </message>
    <message>
        <source> Millileters</source>
        <translation> Mililitros</translation>
    </message>
    <message>
        <source> Milliliters</source>
        <translation> Mililitros</translation>
    </message>
    <message>
        <source>Not Entered</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Datos de la empresa</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Registro de aplicación</translation>
    </message>
    <message>
        <source>Nozzle Uniformity Screen Results</source>
        <translation>Resultados de uniformidad de boquillas</translation>
    </message>
    <message>
        <source>Nozzle Catch Test Results</source>
        <translation>Resultados de la prueba de aforo</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Boquilla</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Volumen por boquilla</translation>
    </message>
    <message>
        <source>Results from Multiple Tank Mixing Screen</source>
        <translation>Resultados de la mezcla en varios tanques</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation>Tanques 1 a</translation>
    </message>
    <message>
        <source>Notes from Information Screen</source>
        <translation>Notas de los datos del trabajo</translation>
    </message>
    <message>
        <source>Results from Speed Calculator Screen</source>
        <translation>Resultados del cálculo de velocidad de avance</translation>
    </message>
    <message>
        <source>Results from Rate Calculator Screen</source>
        <translation>Resultados del cálculo de dosis</translation>
    </message>
    <message>
        <source>Results from Calibration / Tank Mixing Screen</source>
        <translation>Resultados de calibración / mezcla del tanque</translation>
    </message>
    <message>
        <source>Results from Nozzle Selection Screen</source>
        <translation>Resultados de la selección de boquillas</translation>
    </message>
    <message>
        <source>Distance Traveled in Meters - </source>
        <translation>Distancia recorrida en metros - </translation>
    </message>
    <message>
        <source>Time in Seconds - </source>
        <translation>Tiempo en segundos - </translation>
    </message>
    <message>
        <source>Product Label Rate (Millileters per hectar) - </source>
        <translation>Dosis del producto según etiqueta (mililitros por hectárea) - </translation>
    </message>
    <message>
        <source>Actual Sprayer Calibration rate (Liters per Hectar) - </source>
        <translation>Dosis calibrada real de la pulverizadora (litros por hectárea) - </translation>
    </message>
    <message>
        <source>Area to be Sprayed (in Hectars) - </source>
        <translation>Superficie a pulverizar (en hectáreas) - </translation>
    </message>
    <message>
        <source>Millileters of Product per Liter of water - </source>
        <translation>Mililitros de producto por litro de agua - </translation>
    </message>
    <message>
        <source>Total Water Required - </source>
        <translation>Agua total necesaria - </translation>
    </message>
    <message>
        <source>Total Product Required (In Millileters) - </source>
        <translation>Producto total necesario (en mililitros) - </translation>
    </message>
    <message>
        <source>Total Product Required (In Liters) - </source>
        <translation>Producto total necesario (en litros) - </translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>del %1</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3 bar</source>
        <translation>%1 %2 a %3 bar</translation>
    </message>
    <message>
        <source>  Zip Code - </source>
        <translation>  Código postal - </translation>
    </message>
</context>
<context>
    <name>Wind</name>
    <message>
        <source>Calm</source>
        <translation>Calma</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNO</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sets up and calibrates a sprayer for one job.</source>
        <translation>Ajusta y calibra una pulverizadora para un trabajo.</translation>
    </message>
    <message>
        <source>A job file to open.</source>
        <translation>Un archivo de trabajo para abrir.</translation>
    </message>
</context>
<context>
    <name>zelk::AreaScreen</name>
    <message>
        <source>Area - Metric</source>
        <translation>Superficie - Sistema métrico</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Select Shape</source>
        <translation>Elija la forma</translation>
    </message>
    <message>
        <source>Area in Sq meters</source>
        <translation>Superficie en m²</translation>
    </message>
    <message>
        <source>Area in hectares</source>
        <translation>Superficie en hectáreas</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>zelk::CalibrationSheet</name>
    <message>
        <source>Calibration Sheet</source>
        <translation>Hoja de calibración</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Elaborada: %1</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Registro de aplicación</translation>
    </message>
    <message>
        <source>%1: %2 ml</source>
        <translation>%1: %2 ml</translation>
    </message>
    <message>
        <source>Catch Test</source>
        <translation>Prueba de aforo</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Volumen por boquilla</translation>
    </message>
    <message>
        <source>Caught per Nozzle</source>
        <translation>Recogido por boquilla</translation>
    </message>
    <message>
        <source>Tank 1 to %1</source>
        <translation>Tanques 1 a %1</translation>
    </message>
    <message>
        <source>Tank %1</source>
        <translation>Tanque %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad de avance</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Dosis de aplicación</translation>
    </message>
    <message>
        <source>Nozzle Recommendation</source>
        <translation>Boquilla recomendada</translation>
    </message>
    <message>
        <source>Tank Mix</source>
        <translation>Mezcla del tanque</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Cargas</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>no se pudo crear el PDF</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>no se pudo crear el PDF: %1</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Export Calibration Sheet</source>
        <translation>Exportar hoja de calibración</translation>
    </message>
</context>
<context>
    <name>zelk::CatchChartView</name>
    <message>
        <source>Worn</source>
        <translation>Desgastada</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Catch test chart</source>
        <translation>Gráfico de la prueba de aforo</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>Press Calculate to draw the catch test.</source>
        <translation>Pulse “Calcular” para dibujar la prueba de aforo.</translation>
    </message>
    <message>
        <source>Allowed %1 to %2 ml</source>
        <translation>Admisible de %1 a %2 ml</translation>
    </message>
    <message>
        <source>Average %1 ml</source>
        <translation>Media %1 ml</translation>
    </message>
    <message>
        <source>Outside the band</source>
        <translation>Fuera del margen</translation>
    </message>
</context>
<context>
    <name>zelk::CatchHistoryWindow</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Archivos de trabajo (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Catch Test History</source>
        <translation>Historial de pruebas de aforo</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Add Jobs…</source>
        <translation>Añadir trabajos…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Flow per nozzle in each test</source>
        <translation>Caudal por boquilla en cada prueba</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>undated</source>
        <translation>sin fecha</translation>
    </message>
    <message>
        <source> (no catch test)</source>
        <translation> (sin prueba de aforo)</translation>
    </message>
    <message>
        <source>now  %1</source>
        <translation>ahora  %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Boquilla %1</translation>
    </message>
    <message>
        <source>Add a job with a catch test first: there is nothing to export.</source>
        <translation>Añada primero un trabajo con prueba de aforo: no hay nada que exportar.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>zelk::CatchTestScreen</name>
    <message>
        <source>Nozzle Uniformity Calculator - Metric</source>
        <translation>Uniformidad de boquillas - Sistema métrico</translation>
    </message>
    <message>
        <source>Enter Variation  Percentage</source>
        <translation>Porcentaje de variación</translation>
    </message>
    <message>
        <source>(Standard: 5 to 10 Percent)</source>
        <translation>(Habitual: 5 a 10 por ciento)</translation>
    </message>
    <message>
        <source>Enter Catch Time In Seconds</source>
        <translation>Tiempo de recogida en segundos</translation>
    </message>
    <message>
        <source>(Standard: 20 to 60 Seconds)</source>
        <translation>(Habitual: 20 a 60 segundos)</translation>
    </message>
    <message>
        <source>Enter Pressure </source>
        <translation>Presión </translation>
    </message>
    <message>
        <source>(From Nozzle Spec Sheet)</source>
        <translation>(Según la ficha técnica de la boquilla)</translation>
    </message>
    <message>
        <source>Average Output  (In Milliliters)</source>
        <translation>Volumen medio (en mililitros)</translation>
    </message>
    <message>
        <source>Minimum Allowable</source>
        <translation>Mínimo admisible</translation>
    </message>
    <message>
        <source>Maximum Allowable</source>
        <translation>Máximo admisible</translation>
    </message>
    <message>
        <source>l/min Per Nozzle</source>
        <translation>l/min por boquilla</translation>
    </message>
    <message>
        <source>Enter amount For Each Nozzle from Nozzle Catch Test </source>
        <translation>Indique el volumen de cada boquilla en la prueba de aforo </translation>
    </message>
    <message>
        <source>(Milliliters Caught per Nozzle)</source>
        <translation>(Mililitros recogidos por boquilla)</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Boquilla %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Nozzle size</source>
        <translation>Tamaño de boquilla</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>Wear limit (%)</source>
        <translation>Límite de desgaste (%)</translation>
    </message>
    <message>
        <source>How far a nozzle may flow from a new one</source>
        <translation>Cuánto puede diferir el caudal de una boquilla del de una nueva</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Press Calculate first: the chart is empty.</source>
        <translation>Pulse primero “Calcular”: el gráfico está vacío.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Press Calculate first: there is nothing to export.</source>
        <translation>Pulse primero “Calcular”: no hay nada que exportar.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>this job</source>
        <translation>este trabajo</translation>
    </message>
    <message>
        <source>%1 - this job</source>
        <translation>%1 - este trabajo</translation>
    </message>
</context>
<context>
    <name>zelk::HistoryChartView</name>
    <message>
        <source>Catch test history chart</source>
        <translation>Gráfico del historial de pruebas de aforo</translation>
    </message>
    <message>
        <source>Add job files with a catch test to draw their history.</source>
        <translation>Añada archivos de trabajo con prueba de aforo para dibujar su historial.</translation>
    </message>
    <message>
        <source>New nozzle %1 l/min</source>
        <translation>Boquilla nueva %1 l/min</translation>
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
        <translation>Información - Sistema métrico</translation>
    </message>
    <message>
        <source>Enter Information for Printed report</source>
        <translation>Indique los datos para el informe impreso</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Dirección 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado/Provincia</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Applicator Name</source>
        <translation>Aplicador</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>N.º de licencia</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Application record</source>
        <translation>Registro de aplicación</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Now, %1</source>
        <translation>Ahora, %1</translation>
    </message>
    <message>
        <source>Enter the time now</source>
        <translation>Poner la hora actual</translation>
    </message>
    <message>
        <source>Sprayer</source>
        <translation>Pulverizadora</translation>
    </message>
    <message>
        <source>Last sprayer inspection</source>
        <translation>Última inspección de la pulverizadora</translation>
    </message>
    <message>
        <source>Crop or site</source>
        <translation>Cultivo o parcela</translation>
    </message>
    <message>
        <source>Product registration no.</source>
        <translation>N.º de registro del producto</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Wind speed (km/h)</source>
        <translation>Velocidad del viento (km/h)</translation>
    </message>
    <message>
        <source>Air temperature (°C)</source>
        <translation>Temperatura del aire (°C)</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Humedad relativa (%)</translation>
    </message>
    <message>
        <source>Delta T (°C)</source>
        <translation>Delta T (°C)</translation>
    </message>
    <message>
        <source>Wind from</source>
        <translation>Viento de</translation>
    </message>
</context>
<context>
    <name>zelk::JobKeeper</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Archivos de trabajo (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The job %1 could not be opened: %2</source>
        <translation>No se pudo abrir el trabajo %1: %2</translation>
    </message>
    <message>
        <source>Open Job</source>
        <translation>Abrir trabajo</translation>
    </message>
    <message>
        <source>The job %1 could not be saved: %2</source>
        <translation>No se pudo guardar el trabajo %1: %2</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Guardar trabajo</translation>
    </message>
    <message>
        <source>Save changes to the job?</source>
        <translation>¿Guardar los cambios del trabajo?</translation>
    </message>
</context>
<context>
    <name>zelk::LicenseWindow</name>
    <message>
        <source>End User License</source>
        <translation>Licencia de usuario final</translation>
    </message>
</context>
<context>
    <name>zelk::MainMenu</name>
    <message>
        <source>Enter Information</source>
        <translation>Datos del trabajo</translation>
    </message>
    <message>
        <source>Nozzle Uniformity</source>
        <translation>Uniformidad de boquillas</translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation>Velocidad de avance</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Dosis de aplicación</translation>
    </message>
    <message>
        <source>Tank Mixing</source>
        <translation>Mezcla del tanque</translation>
    </message>
    <message>
        <source>Select Correct Nozzle</source>
        <translation>Elegir boquilla</translation>
    </message>
    <message>
        <source>Nozzle Pressure Drop</source>
        <translation>Caída de presión</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>Menu - Metric</source>
        <translation>Menú - Sistema métrico</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Calibración de pulverizadoras</translation>
    </message>
    <message>
        <source>Metric Version</source>
        <translation>Versión métrica</translation>
    </message>
    <message>
        <source>A Computer based tool to assist in the proper setting and adjustment of Turf Sprayers.</source>
        <translation>Una herramienta informática que ayuda a regular y ajustar correctamente las pulverizadoras para césped.</translation>
    </message>
    <message>
        <source>Select Desired Function</source>
        <translation>Elija la función deseada</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Trabajo</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Nuevo trabajo</translation>
    </message>
    <message>
        <source>Open Job…</source>
        <translation>Abrir trabajo…</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Guardar trabajo</translation>
    </message>
    <message>
        <source>Save Job As…</source>
        <translation>Guardar trabajo como…</translation>
    </message>
    <message>
        <source>Export Calibration Sheet…</source>
        <translation>Exportar hoja de calibración…</translation>
    </message>
    <message>
        <source>Report Software Problems to: </source>
        <translation>Comunique los errores del programa a: </translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool %1, copyright 2026 Zelk. All rights reserved.</source>
        <translation>Zelk Calibración de pulverizadoras %1, copyright 2026 Zelk. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>zelk::MultipleTankScreen</name>
    <message>
        <source>Multiple Tank Mixing - Metric</source>
        <translation>Varios tanques - Sistema métrico</translation>
    </message>
    <message>
        <source>Enter Sprayer Tank Capacity (In Liters)</source>
        <translation>Capacidad del tanque de la pulverizadora (en litros)</translation>
    </message>
    <message>
        <source>Total Water Required For Area to Be Sprayed</source>
        <translation>Agua total necesaria para la superficie a pulverizar</translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation>Tanques 1 a</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Total Water Per Tank</source>
        <translation>Agua total por tanque</translation>
    </message>
    <message>
        <source>Milliliters per Liter (Product)</source>
        <translation>Mililitros por litro (producto)</translation>
    </message>
    <message>
        <source>Product  (in Milliliters) Per Tank</source>
        <translation>Producto (en mililitros) por tanque</translation>
    </message>
    <message>
        <source>Product (In liters) Per Tank</source>
        <translation>Producto (en litros) por tanque</translation>
    </message>
    <message>
        <source>%1, last tank</source>
        <translation>%1, último tanque</translation>
    </message>
    <message>
        <source>&quot;Err&quot;  Indicates Over Available Number of Tanks for Calculation (Program Capacity 52 Tanks)</source>
        <translation>&quot;Err&quot; indica más tanques de los que se pueden calcular (el programa calcula hasta 52 tanques)</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>zelk::NozzleSelectionScreen</name>
    <message>
        <source>Nozzle Selection - Metric</source>
        <translation>Selección de boquillas - Sistema métrico</translation>
    </message>
    <message>
        <source>Nozzle Selection</source>
        <translation>Selección de boquillas</translation>
    </message>
    <message>
        <source>Enter Desired Application Rate in L/ha</source>
        <translation>Dosis de aplicación deseada en L/ha</translation>
    </message>
    <message>
        <source>Enter Application Rate</source>
        <translation>Indique la dosis de aplicación</translation>
    </message>
    <message>
        <source>Enter Application Speed in km/h</source>
        <translation>Velocidad de avance en km/h</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>Indique los km/h</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in Centimeters.</source>
        <translation>Separación entre boquillas en centímetros.</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in cm</source>
        <translation>Indique la separación en cm</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>l/min. per Nozzle</source>
        <translation>l/min por boquilla</translation>
    </message>
    <message>
        <source>Acceptable Range</source>
        <translation>Rango aceptable</translation>
    </message>
    <message>
        <source>Refer to Nozzle Chart (Nozzle l/min Column)</source>
        <translation>Consulte la tabla de boquillas (columna l/min)</translation>
    </message>
    <message>
        <source>Acceptable Range +</source>
        <translation>Rango aceptable +</translation>
    </message>
    <message>
        <source>Acceptable Range -</source>
        <translation>Rango aceptable -</translation>
    </message>
    <message>
        <source>Nozzle chart</source>
        <translation>Tabla de boquillas</translation>
    </message>
    <message>
        <source>Liquid density (kg/L)</source>
        <translation>Densidad del líquido (kg/L)</translation>
    </message>
    <message>
        <source>Water is %1</source>
        <translation>Agua: %1</translation>
    </message>
    <message>
        <source>Lowest pressure (bar)</source>
        <translation>Presión mínima (bar)</translation>
    </message>
    <message>
        <source>Highest pressure (bar)</source>
        <translation>Presión máxima (bar)</translation>
    </message>
    <message>
        <source>Pressure for the flow, by nozzle size</source>
        <translation>Presión para el caudal, por tamaño de boquilla</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Pressure (bar)</source>
        <translation>Presión (bar)</translation>
    </message>
    <message>
        <source>above range</source>
        <translation>sobre el rango</translation>
    </message>
    <message>
        <source>below range</source>
        <translation>bajo el rango</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1 bar</translation>
    </message>
    <message>
        <source>Recommended: %1 (%2) at %3 bar</source>
        <translation>Recomendada: %1 (%2) a %3 bar</translation>
    </message>
</context>
<context>
    <name>zelk::PressureDropScreen</name>
    <message>
        <source>Pressure Drop - Metric</source>
        <translation>Caída de presión - Sistema métrico</translation>
    </message>
    <message>
        <source>Calculate Actual Pressure Drop at the Sprayer Nozzles.</source>
        <translation>Calcule la caída de presión real en las boquillas de la pulverizadora.</translation>
    </message>
    <message>
        <source>Actual Catch in l/min</source>
        <translation>Caudal medido en l/min</translation>
    </message>
    <message>
        <source>Enter Actual Nozzle Catch in l/min</source>
        <translation>Indique el caudal medido de la boquilla en l/min</translation>
    </message>
    <message>
        <source>Actual Nozzle Pressure</source>
        <translation>Presión real en la boquilla</translation>
    </message>
    <message>
        <source>Nozzle Chart Flow in l/min</source>
        <translation>Caudal según la tabla en l/min</translation>
    </message>
    <message>
        <source>Enter Nozzle Chart Flow In l/min</source>
        <translation>Indique el caudal según la tabla en l/min</translation>
    </message>
    <message>
        <source>Pressure from Nozzle Chart</source>
        <translation>Presión según la tabla</translation>
    </message>
    <message>
        <source>Enter Pressure From Nozzle Chart</source>
        <translation>Indique la presión según la tabla</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>zelk::RateScreen</name>
    <message>
        <source>Calibration Rate - Metric</source>
        <translation>Dosis calibrada - Sistema métrico</translation>
    </message>
    <message>
        <source>Calibration Rate </source>
        <translation>Dosis calibrada </translation>
    </message>
    <message>
        <source>l/min (From Nozzle Uniformity Screen)</source>
        <translation>l/min (de Uniformidad de boquillas)</translation>
    </message>
    <message>
        <source>Enter l/min</source>
        <translation>Indique los l/min</translation>
    </message>
    <message>
        <source>km/h (From Speed Calculator)</source>
        <translation>km/h (de Velocidad de avance)</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>Indique los km/h</translation>
    </message>
    <message>
        <source>Nozzle Spacing (In Centimeters)</source>
        <translation>Separación entre boquillas (en centímetros)</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing</source>
        <translation>Indique la separación</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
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
        <translation>Velocidad de avance - Sistema métrico</translation>
    </message>
    <message>
        <source>Zelk Travel Speed Calculator</source>
        <translation>Zelk Cálculo de la velocidad de avance</translation>
    </message>
    <message>
        <source>Distance (In Meters)</source>
        <translation>Distancia (en metros)</translation>
    </message>
    <message>
        <source>Time (In Seconds)</source>
        <translation>Tiempo (en segundos)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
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
        <translation>Mezcla del tanque - Sistema métrico</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Calibración de pulverizadoras</translation>
    </message>
    <message>
        <source>(Tank Mixing)</source>
        <translation>(Mezcla del tanque)</translation>
    </message>
    <message>
        <source>Product Label Rate - m/ha Millileters per hectare. Manufacturers recommended Rate.</source>
        <translation>Dosis según etiqueta - ml/ha, mililitros por hectárea. Dosis recomendada por el fabricante.</translation>
    </message>
    <message>
        <source>Enter Product Rate in m/ha</source>
        <translation>Dosis del producto en ml/ha</translation>
    </message>
    <message>
        <source>Sprayer Calibration Rate -l/ha  Liters per hectare, Per Manufacturers Recomendation.</source>
        <translation>Dosis calibrada de la pulverizadora - l/ha, litros por hectárea, según la recomendación del fabricante.</translation>
    </message>
    <message>
        <source>Enter Actual Sprayer Output</source>
        <translation>Indique la dosis real de la pulverizadora</translation>
    </message>
    <message>
        <source>Area to be sprayed (in Hectares)</source>
        <translation>Superficie a pulverizar (en hectáreas)</translation>
    </message>
    <message>
        <source>Milliliters of Product per Liter of Water</source>
        <translation>Mililitros de producto por litro de agua</translation>
    </message>
    <message>
        <source>(Millileters)</source>
        <translation>(Mililitros)</translation>
    </message>
    <message>
        <source>Total Water required for Area to be sprayed</source>
        <translation>Agua total necesaria para la superficie a pulverizar</translation>
    </message>
    <message>
        <source>(Liters)</source>
        <translation>(Litros)</translation>
    </message>
    <message>
        <source>Total Product required for Area to be sprayed </source>
        <translation>Producto total necesario para la superficie a pulverizar </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Multiple Tank Mix</source>
        <translation>Varios tanques</translation>
    </message>
</context>
<context>
    <name>zelk::TextEditor</name>
    <message>
        <source>Document - Text Editor</source>
        <translation>Documento - Editor de texto</translation>
    </message>
    <message>
        <source> - Text Editor</source>
        <translation> - Editor de texto</translation>
    </message>
    <message>
        <source>- Text Editor</source>
        <translation>- Editor de texto</translation>
    </message>
    <message>
        <source>Do you want to save the current document?</source>
        <translation>¿Desea guardar el documento actual?</translation>
    </message>
    <message>
        <source>Do you want to save the current document</source>
        <translation>Guardar el documento actual</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Find Results</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Export &amp;PDF…</source>
        <translation>Exportar a &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;White Background</source>
        <translation>Fondo &amp;blanco</translation>
    </message>
    <message>
        <source>&amp;Red Background</source>
        <translation>Fondo &amp;rojo</translation>
    </message>
    <message>
        <source>&amp;Blue Background</source>
        <translation>Fondo a&amp;zul</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>This would make a paragraph too tall for the editor to lay out. Choose a smaller font, widen the window or break the text into shorter paragraphs.</source>
        <translation>Así un párrafo quedaría demasiado alto para que el editor lo muestre. Elija una fuente más pequeña, ensanche la ventana o divida el texto en párrafos más cortos.</translation>
    </message>
    <message>
        <source>This would make the document too tall for the editor to lay out. Choose a smaller font, widen the window or make the document shorter.</source>
        <translation>Así el documento quedaría demasiado alto para que el editor lo muestre. Elija una fuente más pequeña, ensanche la ventana o acorte el documento.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>it has a paragraph too long for the editor to lay out at this window&apos;s width.</source>
        <translation>tiene un párrafo demasiado largo para que el editor lo muestre con este ancho de ventana.</translation>
    </message>
    <message>
        <source>it is too long for the editor to lay out at this window&apos;s width.</source>
        <translation>es demasiado largo para que el editor lo muestre con este ancho de ventana.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>no se pudo crear el PDF: %1</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>¿Qué desea buscar?</translation>
    </message>
    <message>
        <source>Enter search String</source>
        <translation>Indique el texto a buscar</translation>
    </message>
    <message>
        <source>No further match: found again from the start.</source>
        <translation>No hay más coincidencias: encontrado de nuevo desde el principio.</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>No se encontró el texto buscado</translation>
    </message>
    <message>
        <source>a paragraph is too long to lay out on a page; split it, or make its text smaller.</source>
        <translation>un párrafo es demasiado largo para componerlo en una página; divídalo o reduzca el tamaño del texto.</translation>
    </message>
    <message>
        <source>The document cannot be printed: %1</source>
        <translation>No se puede imprimir el documento: %1</translation>
    </message>
</context>
<context>
    <name>zelk::UserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
</context>
</TS>

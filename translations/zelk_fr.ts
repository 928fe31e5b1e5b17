<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Core</name>
    <message>
        <source>Delta T above 10: do not spray, droplets evaporate</source>
        <translation>Delta T supérieur à 10 : ne pas traiter, les gouttelettes s&apos;évaporent</translation>
    </message>
    <message>
        <source>Wind above 20 km/h: drift risk, do not spray</source>
        <translation>Vent supérieur à 20 km/h : risque de dérive, ne pas traiter</translation>
    </message>
    <message>
        <source>Wind below 3 km/h: risk of an inversion, do not spray</source>
        <translation>Vent inférieur à 3 km/h : risque d&apos;inversion de température, ne pas traiter</translation>
    </message>
    <message>
        <source>Delta T below 2: droplets persist, drift risk</source>
        <translation>Delta T inférieur à 2 : les gouttelettes persistent, risque de dérive</translation>
    </message>
    <message>
        <source>Delta T 8 to 10: marginal, use a coarser spray</source>
        <translation>Delta T de 8 à 10 : limite, utiliser des gouttes plus grosses</translation>
    </message>
    <message>
        <source>Conditions suitable for spraying</source>
        <translation>Conditions favorables au traitement</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Diameter in Meters</source>
        <translation>Diamètre en mètres</translation>
    </message>
    <message>
        <source>The area of a circle equals, (Pi x Diameter squared) divided by 4</source>
        <translation>La surface d&apos;un cercle est égale à (Pi x diamètre au carré) divisé par 4</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Base in Meters</source>
        <translation>Base en mètres</translation>
    </message>
    <message>
        <source>Height in Meters</source>
        <translation>Hauteur en mètres</translation>
    </message>
    <message>
        <source>The area of a Triangle equals, (Base times Height) divided by 2</source>
        <translation>La surface d&apos;un triangle est égale à (base x hauteur) divisé par 2</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Side Length in Meters</source>
        <translation>Longueur du côté en mètres</translation>
    </message>
    <message>
        <source>The area of a Square equals, (Length times Width)</source>
        <translation>La surface d&apos;un carré est égale à (longueur x largeur)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Length in Meters</source>
        <translation>Longueur en mètres</translation>
    </message>
    <message>
        <source>Width in Meters</source>
        <translation>Largeur en mètres</translation>
    </message>
    <message>
        <source>The area of a Rectangle equals, (Length times Width)</source>
        <translation>La surface d&apos;un rectangle est égale à (longueur x largeur)</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>The area of a Parallelogram equals, (Base times Height)</source>
        <translation>La surface d&apos;un parallélogramme est égale à (base x hauteur)</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>B1 in Meters</source>
        <translation>b1 en mètres</translation>
    </message>
    <message>
        <source>B2 in Meters</source>
        <translation>b2 en mètres</translation>
    </message>
    <message>
        <source>The area of a Trapeziod equals, (1/2 (b1 + b2) x height)</source>
        <translation>La surface d&apos;un trapèze est égale à (1/2 (b1 + b2) x hauteur)</translation>
    </message>
    <message>
        <source>%1 (low, high)</source>
        <translation>%1 (faible, fort)</translation>
    </message>
    <message>
        <source>%1 (low)</source>
        <translation>%1 (faible)</translation>
    </message>
    <message>
        <source>%1 (high)</source>
        <translation>%1 (fort)</translation>
    </message>
    <message>
        <source>no catch test</source>
        <translation>pas de mesure de débit</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>no catch time</source>
        <translation>pas de durée de collecte</translation>
    </message>
    <message>
        <source>not a job file</source>
        <translation>ce n&apos;est pas un fichier de chantier</translation>
    </message>
    <message>
        <source>too large to read</source>
        <translation>trop volumineux pour être lu</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a larger size than 08 is needed.</source>
        <translation>Aucun calibre ne convient à la plage de pression : il faut un calibre supérieur à 08.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a smaller size than 01 is needed.</source>
        <translation>Aucun calibre ne convient à la plage de pression : il faut un calibre inférieur à 01.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: the flow lies between two sizes, widen the range.</source>
        <translation>Aucun calibre ne convient à la plage de pression : le débit se situe entre deux calibres, élargissez la plage.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>lilac</source>
        <translation>lilas</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Every nozzle is within the wear limit of a new one.</source>
        <translation>Toutes les buses restent dans la limite d&apos;usure par rapport à une buse neuve.</translation>
    </message>
    <message>
        <source>Worn, replace: %1.</source>
        <translation>Usées, à remplacer : %1.</translation>
    </message>
    <message>
        <source>Check for blockage: %1.</source>
        <translation>Vérifier le bouchage : %1.</translation>
    </message>
    <message>
        <source>No catch test drawn.</source>
        <translation>Aucune mesure de débit tracée.</translation>
    </message>
    <message>
        <source>Every nozzle is inside the allowed band.</source>
        <translation>Toutes les buses sont dans la plage admise.</translation>
    </message>
    <message>
        <source>Outside the allowed band: %1.</source>
        <translation>Hors de la plage admise : %1.</translation>
    </message>
    <message>
        <source>No pressure in the newest test to compare with a new nozzle.</source>
        <translation>La mesure la plus récente n&apos;a pas de pression pour comparer avec une buse neuve.</translation>
    </message>
    <message>
        <source>No nozzle rising since %1.</source>
        <translation>Aucune buse en hausse depuis le %1.</translation>
    </message>
    <message>
        <source>Rising since %1: %2.</source>
        <translation>En hausse depuis le %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Enter an air temperature from -20 to 50 °C</source>
        <translation>Saisissez une température de l&apos;air de -20 à 50 °C</translation>
    </message>
    <message>
        <source>Enter a relative humidity from 5 to 99 %</source>
        <translation>Saisissez une humidité relative de 5 à 99 %</translation>
    </message>
    <message>
        <source>Enter a wind speed of 0 km/h or more</source>
        <translation>Saisissez une vitesse du vent de 0 km/h ou plus</translation>
    </message>
    <message>
        <source>Wear limit (%): enter a number above 0.</source>
        <translation>Limite d&apos;usure (%) : saisissez un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Enter a catch time above 0 seconds to compare with a new nozzle.</source>
        <translation>Saisissez une durée de collecte supérieure à 0 seconde pour comparer avec une buse neuve.</translation>
    </message>
    <message>
        <source>Enter a pressure above 0 bar to compare with a new nozzle.</source>
        <translation>Saisissez une pression supérieure à 0 bar pour comparer avec une buse neuve.</translation>
    </message>
    <message>
        <source>Please Enter Variation Percentage</source>
        <translation>Veuillez saisir le pourcentage d&apos;écart</translation>
    </message>
    <message>
        <source>Please Enter Catch Time</source>
        <translation>Veuillez saisir la durée de collecte</translation>
    </message>
    <message>
        <source>Please Enter Pressure</source>
        <translation>Veuillez saisir la pression</translation>
    </message>
    <message>
        <source>Please Enter a Number for Nozzle %1</source>
        <translation>Veuillez saisir un nombre pour la buse %1</translation>
    </message>
    <message>
        <source>Enter Nozzle Catch Information</source>
        <translation>Saisie des volumes recueillis</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Please Enter Tank Capacity in Liters</source>
        <translation>Veuillez saisir la capacité de la cuve en litres</translation>
    </message>
    <message>
        <source>Please Calculate the Tank Mix First</source>
        <translation>Veuillez d&apos;abord calculer la bouillie</translation>
    </message>
    <message>
        <source>Numbers Too Large to Calculate: Please Check Tank Capacity and Tank Mix</source>
        <translation>Nombres trop grands pour le calcul : vérifiez la capacité de la cuve et la bouillie</translation>
    </message>
    <message>
        <source>Liquid density (kg/L): enter a number above 0.</source>
        <translation>Masse volumique (kg/L) : saisissez un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): enter a number above 0.</source>
        <translation>Pression minimale (bar) : saisissez un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Highest pressure (bar): enter a number above 0.</source>
        <translation>Pression maximale (bar) : saisissez un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): it is above the highest pressure; lower it.</source>
        <translation>Pression minimale (bar) : elle dépasse la pression maximale ; abaissez-la.</translation>
    </message>
    <message>
        <source>Please Enter Desired Application Rate</source>
        <translation>Veuillez saisir le volume/hectare souhaité</translation>
    </message>
    <message>
        <source>Please Enter km/h</source>
        <translation>Veuillez saisir la vitesse en km/h</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Spacing</source>
        <translation>Veuillez saisir l&apos;écartement des buses</translation>
    </message>
    <message>
        <source>Flow too large for a range: check the rate, speed and spacing</source>
        <translation>Débit trop élevé pour une plage : vérifiez le volume/hectare, la vitesse et l&apos;écartement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Pressure</source>
        <translation>Veuillez saisir la pression du tableau des buses</translation>
    </message>
    <message>
        <source>Please Enter Actual Catch in l/min</source>
        <translation>Veuillez saisir le débit mesuré en l/min</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Flow in l/min.</source>
        <translation>Veuillez saisir le débit du tableau des buses en l/min.</translation>
    </message>
    <message>
        <source>Please Enter L/ha</source>
        <translation>Veuillez saisir le volume en L/ha</translation>
    </message>
    <message>
        <source>Please Enter Distance</source>
        <translation>Veuillez saisir la distance</translation>
    </message>
    <message>
        <source>Enter Timd</source>
        <translation>Saisissez le temps</translation>
    </message>
    <message>
        <source>Please Enter Product Rate</source>
        <translation>Veuillez saisir la dose de produit</translation>
    </message>
    <message>
        <source>Please Enter Sprayer Calibration Rate</source>
        <translation>Veuillez saisir le volume/hectare étalonné du pulvérisateur</translation>
    </message>
    <message>
        <source>Please Enter Area to be sprayed</source>
        <translation>Veuillez saisir la surface à traiter</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Le fichier dépasse 64 Mio.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Sprayer - </source>
        <translation>Pulvérisateur - </translation>
    </message>
    <message>
        <source>Last Sprayer Inspection - </source>
        <translation>Dernier contrôle du pulvérisateur - </translation>
    </message>
    <message>
        <source>Crop or Site - </source>
        <translation>Culture ou site - </translation>
    </message>
    <message>
        <source>Product Registration No - </source>
        <translation>N° AMM du produit - </translation>
    </message>
    <message>
        <source>Start Time - </source>
        <translation>Heure de début - </translation>
    </message>
    <message>
        <source>Finish Time - </source>
        <translation>Heure de fin - </translation>
    </message>
    <message>
        <source>Wind - </source>
        <translation>Vent - </translation>
    </message>
    <message>
        <source>Air Temperature - </source>
        <translation>Température de l&apos;air - </translation>
    </message>
    <message>
        <source>Relative Humidity - </source>
        <translation>Humidité relative - </translation>
    </message>
    <message>
        <source>Delta T - </source>
        <translation>Delta T - </translation>
    </message>
    <message>
        <source>Nozzles Low - </source>
        <translation>Buses à débit faible - </translation>
    </message>
    <message>
        <source>Nozzles High - </source>
        <translation>Buses à débit fort - </translation>
    </message>
    <message>
        <source>Nozzle Size - </source>
        <translation>Calibre des buses - </translation>
    </message>
    <message>
        <source>Variation Percentage - </source>
        <translation>Pourcentage d&apos;écart - </translation>
    </message>
    <message>
        <source>Catch Time - </source>
        <translation>Durée de collecte - </translation>
    </message>
    <message>
        <source>Pressure - </source>
        <translation>Pression - </translation>
    </message>
    <message>
        <source>Average Output - </source>
        <translation>Volume moyen - </translation>
    </message>
    <message>
        <source>Minimin Allowable - </source>
        <translation>Minimum admis - </translation>
    </message>
    <message>
        <source>Maximum Allowable - </source>
        <translation>Maximum admis - </translation>
    </message>
    <message>
        <source>l/min per Nozzle - </source>
        <translation>l/min par buse - </translation>
    </message>
    <message>
        <source>Company Name - </source>
        <translation>Entreprise - </translation>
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
        <translation>Ville - </translation>
    </message>
    <message>
        <source>State - </source>
        <translation>Région - </translation>
    </message>
    <message>
        <source>Phone Number - </source>
        <translation>Téléphone - </translation>
    </message>
    <message>
        <source>Date - </source>
        <translation>Date - </translation>
    </message>
    <message>
        <source>Applicator Name:  </source>
        <translation>Applicateur :  </translation>
    </message>
    <message>
        <source>License No:  </source>
        <translation>N° de certificat :  </translation>
    </message>
    <message>
        <source>Product to be applied:  </source>
        <translation>Produit à appliquer :  </translation>
    </message>
    <message>
        <source>Notes:  </source>
        <translation>Remarques :  </translation>
    </message>
    <message>
        <source>Sprayer Tank Capacity - </source>
        <translation>Capacité de la cuve - </translation>
    </message>
    <message>
        <source>Total Water required - </source>
        <translation>Eau totale nécessaire - </translation>
    </message>
    <message>
        <source>Total Water per Tank - </source>
        <translation>Eau par cuve - </translation>
    </message>
    <message>
        <source>Milliliters per Liter - </source>
        <translation>Millilitres par litre - </translation>
    </message>
    <message>
        <source>Milliliters of Product per Tank - </source>
        <translation>Millilitres de produit par cuve - </translation>
    </message>
    <message>
        <source>Liters of Product per Tank - </source>
        <translation>Litres de produit par cuve - </translation>
    </message>
    <message>
        <source>Desired Application Rate (Liters per Hectar) - </source>
        <translation>Volume/hectare souhaité (litres par hectare) - </translation>
    </message>
    <message>
        <source>Application Speed - </source>
        <translation>Vitesse d&apos;avancement - </translation>
    </message>
    <message>
        <source>Nozzle Spacing - </source>
        <translation>Écartement des buses - </translation>
    </message>
    <message>
        <source>Liters per Minute (Per Nozzle) - </source>
        <translation>Litres par minute (par buse) - </translation>
    </message>
    <message>
        <source>Maximum Liters per Minute (Per Nozzle) - </source>
        <translation>Litres par minute maximum (par buse) - </translation>
    </message>
    <message>
        <source>Minimum Liters per Minute (Per Nozzle) - </source>
        <translation>Litres par minute minimum (par buse) - </translation>
    </message>
    <message>
        <source>Recommended Nozzle - </source>
        <translation>Buse recommandée - </translation>
    </message>
    <message>
        <source>Liquid Density - </source>
        <translation>Masse volumique du liquide - </translation>
    </message>
    <message>
        <source>km/h - </source>
        <translation>km/h - </translation>
    </message>
    <message>
        <source>Calibrated Rate - </source>
        <translation>Volume/hectare étalonné - </translation>
    </message>
    <message>
        <source> Liters</source>
        <translation> litres</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source> Centimeters</source>
        <translation> centimètres</translation>
    </message>
    <message>
        <source> Hectars</source>
        <translation> hectares</translation>
    </message>
    <message>
        <source> Millileters</source>
        <translation> millilitres</translation>
    </message>
    <message>
        <source> Milliliters</source>
        <translation> millilitres</translation>
    </message>
    <message>
        <source>Not Entered</source>
        <translation>Non saisi</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Informations sur l&apos;entreprise</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Fiche de traitement</translation>
    </message>
    <message>
        <source>Nozzle Uniformity Screen Results</source>
        <translation>Résultats de l&apos;homogénéité des buses</translation>
    </message>
    <message>
        <source>Nozzle Catch Test Results</source>
        <translation>Résultats de la mesure de débit</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Buse</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Volumes recueillis</translation>
    </message>
    <message>
        <source>Results from Multiple Tank Mixing Screen</source>
        <translation>Résultats de la bouillie en plusieurs cuves</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Cuve</translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation>Cuves 1 à</translation>
    </message>
    <message>
        <source>Notes from Information Screen</source>
        <translation>Remarques de l&apos;écran Informations</translation>
    </message>
    <message>
        <source>Results from Speed Calculator Screen</source>
        <translation>Résultats du calcul de la vitesse d&apos;avancement</translation>
    </message>
    <message>
        <source>Results from Rate Calculator Screen</source>
        <translation>Résultats du calcul du volume/hectare</translation>
    </message>
    <message>
        <source>Results from Calibration / Tank Mixing Screen</source>
        <translation>Résultats de l&apos;étalonnage / préparation de la bouillie</translation>
    </message>
    <message>
        <source>Results from Nozzle Selection Screen</source>
        <translation>Résultats du choix de la buse</translation>
    </message>
    <message>
        <source>Distance Traveled in Meters - </source>
        <translation>Distance parcourue en mètres - </translation>
    </message>
    <message>
        <source>Time in Seconds - </source>
        <translation>Temps en secondes - </translation>
    </message>
    <message>
        <source>Product Label Rate (Millileters per hectar) - </source>
        <translation>Dose homologuée (millilitres par hectare) - </translation>
    </message>
    <message>
        <source>Actual Sprayer Calibration rate (Liters per Hectar) - </source>
        <translation>Volume/hectare réel du pulvérisateur (litres par hectare) - </translation>
    </message>
    <message>
        <source>Area to be Sprayed (in Hectars) - </source>
        <translation>Surface à traiter (en hectares) - </translation>
    </message>
    <message>
        <source>Millileters of Product per Liter of water - </source>
        <translation>Millilitres de produit par litre d&apos;eau - </translation>
    </message>
    <message>
        <source>Total Water Required - </source>
        <translation>Eau totale nécessaire - </translation>
    </message>
    <message>
        <source>Total Product Required (In Millileters) - </source>
        <translation>Produit total nécessaire (en millilitres) - </translation>
    </message>
    <message>
        <source>Total Product Required (In Liters) - </source>
        <translation>Produit total nécessaire (en litres) - </translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3 bar</source>
        <translation>%1 %2 à %3 bar</translation>
    </message>
    <message>
        <source>  Zip Code - </source>
        <translation>  Code postal - </translation>
    </message>
</context>
<context>
    <name>Wind</name>
    <message>
        <source>Calm</source>
        <translation>Calme</translation>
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
        <translation>Règle et étalonne un pulvérisateur pour un chantier.</translation>
    </message>
    <message>
        <source>A job file to open.</source>
        <translation>Un fichier de chantier à ouvrir.</translation>
    </message>
</context>
<context>
    <name>zelk::AreaScreen</name>
    <message>
        <source>Area - Metric</source>
        <translation>Surface - Métrique</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Select Shape</source>
        <translation>Choisir la forme</translation>
    </message>
    <message>
        <source>Area in Sq meters</source>
        <translation>Surface en m²</translation>
    </message>
    <message>
        <source>Area in hectares</source>
        <translation>Surface en hectares</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>zelk::CalibrationSheet</name>
    <message>
        <source>Calibration Sheet</source>
        <translation>Fiche d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Établie le %1</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Fiche de traitement</translation>
    </message>
    <message>
        <source>%1: %2 ml</source>
        <translation>%1 : %2 ml</translation>
    </message>
    <message>
        <source>Catch Test</source>
        <translation>Mesure de débit</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Volumes recueillis</translation>
    </message>
    <message>
        <source>Caught per Nozzle</source>
        <translation>Recueilli par buse</translation>
    </message>
    <message>
        <source>Tank 1 to %1</source>
        <translation>Cuves 1 à %1</translation>
    </message>
    <message>
        <source>Tank %1</source>
        <translation>Cuve %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse d&apos;avancement</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Volume/hectare</translation>
    </message>
    <message>
        <source>Nozzle Recommendation</source>
        <translation>Buse recommandée</translation>
    </message>
    <message>
        <source>Tank Mix</source>
        <translation>Bouillie</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Remplissages</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>le PDF n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>le PDF n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>Export Calibration Sheet</source>
        <translation>Exporter la fiche d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>zelk::CatchChartView</name>
    <message>
        <source>Worn</source>
        <translation>Usée</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Catch test chart</source>
        <translation>Graphique de la mesure de débit</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>Press Calculate to draw the catch test.</source>
        <translation>Appuyez sur Calculer pour tracer la mesure de débit.</translation>
    </message>
    <message>
        <source>Allowed %1 to %2 ml</source>
        <translation>Admis de %1 à %2 ml</translation>
    </message>
    <message>
        <source>Average %1 ml</source>
        <translation>Moyenne %1 ml</translation>
    </message>
    <message>
        <source>Outside the band</source>
        <translation>Hors de la plage</translation>
    </message>
</context>
<context>
    <name>zelk::CatchHistoryWindow</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Fichiers de chantier (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Catch Test History</source>
        <translation>Historique des mesures de débit</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Add Jobs…</source>
        <translation>Ajouter des chantiers…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Flow per nozzle in each test</source>
        <translation>Débit par buse à chaque mesure</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>undated</source>
        <translation>sans date</translation>
    </message>
    <message>
        <source> (no catch test)</source>
        <translation> (pas de mesure de débit)</translation>
    </message>
    <message>
        <source>now  %1</source>
        <translation>maintenant  %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Buse %1</translation>
    </message>
    <message>
        <source>Add a job with a catch test first: there is nothing to export.</source>
        <translation>Ajoutez d&apos;abord un chantier avec une mesure de débit : il n&apos;y a rien à exporter.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
</context>
<context>
    <name>zelk::CatchTestScreen</name>
    <message>
        <source>Nozzle Uniformity Calculator - Metric</source>
        <translation>Homogénéité des buses - Métrique</translation>
    </message>
    <message>
        <source>Enter Variation  Percentage</source>
        <translation>Saisissez le pourcentage d&apos;écart</translation>
    </message>
    <message>
        <source>(Standard: 5 to 10 Percent)</source>
        <translation>(Usuel : 5 à 10 %)</translation>
    </message>
    <message>
        <source>Enter Catch Time In Seconds</source>
        <translation>Saisissez la durée de collecte en secondes</translation>
    </message>
    <message>
        <source>(Standard: 20 to 60 Seconds)</source>
        <translation>(Usuel : 20 à 60 secondes)</translation>
    </message>
    <message>
        <source>Enter Pressure </source>
        <translation>Saisissez la pression </translation>
    </message>
    <message>
        <source>(From Nozzle Spec Sheet)</source>
        <translation>(selon la fiche technique de la buse)</translation>
    </message>
    <message>
        <source>Average Output  (In Milliliters)</source>
        <translation>Volume moyen (en millilitres)</translation>
    </message>
    <message>
        <source>Minimum Allowable</source>
        <translation>Minimum admis</translation>
    </message>
    <message>
        <source>Maximum Allowable</source>
        <translation>Maximum admis</translation>
    </message>
    <message>
        <source>l/min Per Nozzle</source>
        <translation>l/min par buse</translation>
    </message>
    <message>
        <source>Enter amount For Each Nozzle from Nozzle Catch Test </source>
        <translation>Saisissez le volume recueilli à chaque buse lors de la mesure de débit </translation>
    </message>
    <message>
        <source>(Milliliters Caught per Nozzle)</source>
        <translation>(millilitres recueillis par buse)</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Buse %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Nozzle size</source>
        <translation>Calibre de buse</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Wear limit (%)</source>
        <translation>Limite d&apos;usure (%)</translation>
    </message>
    <message>
        <source>How far a nozzle may flow from a new one</source>
        <translation>Écart de débit admis par rapport à une buse neuve</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Press Calculate first: the chart is empty.</source>
        <translation>Appuyez d&apos;abord sur Calculer : le graphique est vide.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Press Calculate first: there is nothing to export.</source>
        <translation>Appuyez d&apos;abord sur Calculer : il n&apos;y a rien à exporter.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>this job</source>
        <translation>ce chantier</translation>
    </message>
    <message>
        <source>%1 - this job</source>
        <translation>%1 - ce chantier</translation>
    </message>
</context>
<context>
    <name>zelk::HistoryChartView</name>
    <message>
        <source>Catch test history chart</source>
        <translation>Graphique de l&apos;historique des mesures de débit</translation>
    </message>
    <message>
        <source>Add job files with a catch test to draw their history.</source>
        <translation>Ajoutez des fichiers de chantier avec une mesure de débit pour tracer leur historique.</translation>
    </message>
    <message>
        <source>New nozzle %1 l/min</source>
        <translation>Buse neuve %1 l/min</translation>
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
        <translation>Informations - Métrique</translation>
    </message>
    <message>
        <source>Enter Information for Printed report</source>
        <translation>Saisissez les informations du rapport imprimé</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Entreprise</translation>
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
        <translation>Ville</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Applicator Name</source>
        <translation>Applicateur</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>N° de certificat</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Application record</source>
        <translation>Fiche de traitement</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Now, %1</source>
        <translation>Maintenant, %1</translation>
    </message>
    <message>
        <source>Enter the time now</source>
        <translation>Saisir l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Sprayer</source>
        <translation>Pulvérisateur</translation>
    </message>
    <message>
        <source>Last sprayer inspection</source>
        <translation>Dernier contrôle du pulvérisateur</translation>
    </message>
    <message>
        <source>Crop or site</source>
        <translation>Culture ou site</translation>
    </message>
    <message>
        <source>Product registration no.</source>
        <translation>N° AMM du produit</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Wind speed (km/h)</source>
        <translation>Vitesse du vent (km/h)</translation>
    </message>
    <message>
        <source>Air temperature (°C)</source>
        <translation>Température de l&apos;air (°C)</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Humidité relative (%)</translation>
    </message>
    <message>
        <source>Delta T (°C)</source>
        <translation>Delta T (°C)</translation>
    </message>
    <message>
        <source>Wind from</source>
        <translation>Vent de</translation>
    </message>
</context>
<context>
    <name>zelk::JobKeeper</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Fichiers de chantier (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The job %1 could not be opened: %2</source>
        <translation>Le chantier %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>Open Job</source>
        <translation>Ouvrir un chantier</translation>
    </message>
    <message>
        <source>The job %1 could not be saved: %2</source>
        <translation>Le chantier %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Enregistrer le chantier</translation>
    </message>
    <message>
        <source>Save changes to the job?</source>
        <translation>Enregistrer les modifications du chantier ?</translation>
    </message>
</context>
<context>
    <name>zelk::LicenseWindow</name>
    <message>
        <source>End User License</source>
        <translation>Licence d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>zelk::MainMenu</name>
    <message>
        <source>Enter Information</source>
        <translation>Saisir les informations</translation>
    </message>
    <message>
        <source>Nozzle Uniformity</source>
        <translation>Homogénéité des buses</translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation>Vitesse d&apos;avancement</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Volume/hectare</translation>
    </message>
    <message>
        <source>Tank Mixing</source>
        <translation>Bouillie</translation>
    </message>
    <message>
        <source>Select Correct Nozzle</source>
        <translation>Choix de la buse</translation>
    </message>
    <message>
        <source>Nozzle Pressure Drop</source>
        <translation>Chute de pression aux buses</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Menu - Metric</source>
        <translation>Menu - Métrique</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Étalonnage de pulvérisateur</translation>
    </message>
    <message>
        <source>Metric Version</source>
        <translation>Version métrique</translation>
    </message>
    <message>
        <source>A Computer based tool to assist in the proper setting and adjustment of Turf Sprayers.</source>
        <translation>Un outil informatique pour bien régler et ajuster les pulvérisateurs à gazon.</translation>
    </message>
    <message>
        <source>Select Desired Function</source>
        <translation>Choisissez la fonction souhaitée</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Chantier</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Nouveau chantier</translation>
    </message>
    <message>
        <source>Open Job…</source>
        <translation>Ouvrir un chantier…</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Enregistrer le chantier</translation>
    </message>
    <message>
        <source>Save Job As…</source>
        <translation>Enregistrer le chantier sous…</translation>
    </message>
    <message>
        <source>Export Calibration Sheet…</source>
        <translation>Exporter la fiche d&apos;étalonnage…</translation>
    </message>
    <message>
        <source>Report Software Problems to: </source>
        <translation>Signaler les problèmes du logiciel à : </translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool %1, copyright 2026 Zelk. All rights reserved.</source>
        <translation>Zelk Étalonnage de pulvérisateur %1, copyright 2026 Zelk. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>zelk::MultipleTankScreen</name>
    <message>
        <source>Multiple Tank Mixing - Metric</source>
        <translation>Plusieurs cuves - Métrique</translation>
    </message>
    <message>
        <source>Enter Sprayer Tank Capacity (In Liters)</source>
        <translation>Saisissez la capacité de la cuve (en litres)</translation>
    </message>
    <message>
        <source>Total Water Required For Area to Be Sprayed</source>
        <translation>Eau totale nécessaire pour la surface à traiter</translation>
    </message>
    <message>
        <source>Tank 1 to</source>
        <translation>Cuves 1 à</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Cuve</translation>
    </message>
    <message>
        <source>Total Water Per Tank</source>
        <translation>Eau par cuve</translation>
    </message>
    <message>
        <source>Milliliters per Liter (Product)</source>
        <translation>Millilitres par litre (produit)</translation>
    </message>
    <message>
        <source>Product  (in Milliliters) Per Tank</source>
        <translation>Produit (en millilitres) par cuve</translation>
    </message>
    <message>
        <source>Product (In liters) Per Tank</source>
        <translation>Produit (en litres) par cuve</translation>
    </message>
    <message>
        <source>%1, last tank</source>
        <translation>%1, dernière cuve</translation>
    </message>
    <message>
        <source>&quot;Err&quot;  Indicates Over Available Number of Tanks for Calculation (Program Capacity 52 Tanks)</source>
        <translation>«&#xa0;Err&#xa0;» signale plus de cuves que le programme ne peut calculer (52 cuves au maximum)</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>zelk::NozzleSelectionScreen</name>
    <message>
        <source>Nozzle Selection - Metric</source>
        <translation>Choix de la buse - Métrique</translation>
    </message>
    <message>
        <source>Nozzle Selection</source>
        <translation>Choix de la buse</translation>
    </message>
    <message>
        <source>Enter Desired Application Rate in L/ha</source>
        <translation>Saisissez le volume/hectare souhaité en L/ha</translation>
    </message>
    <message>
        <source>Enter Application Rate</source>
        <translation>Saisir le volume/hectare</translation>
    </message>
    <message>
        <source>Enter Application Speed in km/h</source>
        <translation>Saisissez la vitesse d&apos;avancement en km/h</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>Saisir les km/h</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in Centimeters.</source>
        <translation>Saisissez l&apos;écartement des buses en centimètres.</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in cm</source>
        <translation>Saisir l&apos;écartement des buses en cm</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>l/min. per Nozzle</source>
        <translation>l/min par buse</translation>
    </message>
    <message>
        <source>Acceptable Range</source>
        <translation>Plage admise</translation>
    </message>
    <message>
        <source>Refer to Nozzle Chart (Nozzle l/min Column)</source>
        <translation>Voir la colonne l/min du tableau des buses</translation>
    </message>
    <message>
        <source>Acceptable Range +</source>
        <translation>Plage admise +</translation>
    </message>
    <message>
        <source>Acceptable Range -</source>
        <translation>Plage admise -</translation>
    </message>
    <message>
        <source>Nozzle chart</source>
        <translation>Tableau des buses</translation>
    </message>
    <message>
        <source>Liquid density (kg/L)</source>
        <translation>Masse volumique (kg/L)</translation>
    </message>
    <message>
        <source>Water is %1</source>
        <translation>Eau : %1</translation>
    </message>
    <message>
        <source>Lowest pressure (bar)</source>
        <translation>Pression minimale (bar)</translation>
    </message>
    <message>
        <source>Highest pressure (bar)</source>
        <translation>Pression maximale (bar)</translation>
    </message>
    <message>
        <source>Pressure for the flow, by nozzle size</source>
        <translation>Pression pour le débit, par calibre</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Pressure (bar)</source>
        <translation>Pression (bar)</translation>
    </message>
    <message>
        <source>above range</source>
        <translation>au-dessus de la plage</translation>
    </message>
    <message>
        <source>below range</source>
        <translation>en dessous de la plage</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1 bar</translation>
    </message>
    <message>
        <source>Recommended: %1 (%2) at %3 bar</source>
        <translation>Recommandée : %1 (%2) à %3 bar</translation>
    </message>
</context>
<context>
    <name>zelk::PressureDropScreen</name>
    <message>
        <source>Pressure Drop - Metric</source>
        <translation>Chute de pression - Métrique</translation>
    </message>
    <message>
        <source>Calculate Actual Pressure Drop at the Sprayer Nozzles.</source>
        <translation>Calculer la chute de pression réelle aux buses du pulvérisateur.</translation>
    </message>
    <message>
        <source>Actual Catch in l/min</source>
        <translation>Débit mesuré en l/min</translation>
    </message>
    <message>
        <source>Enter Actual Nozzle Catch in l/min</source>
        <translation>Saisir le débit mesuré de la buse en l/min</translation>
    </message>
    <message>
        <source>Actual Nozzle Pressure</source>
        <translation>Pression réelle à la buse</translation>
    </message>
    <message>
        <source>Nozzle Chart Flow in l/min</source>
        <translation>Débit du tableau des buses en l/min</translation>
    </message>
    <message>
        <source>Enter Nozzle Chart Flow In l/min</source>
        <translation>Saisir le débit du tableau des buses en l/min</translation>
    </message>
    <message>
        <source>Pressure from Nozzle Chart</source>
        <translation>Pression du tableau des buses</translation>
    </message>
    <message>
        <source>Enter Pressure From Nozzle Chart</source>
        <translation>Saisir la pression du tableau des buses</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>zelk::RateScreen</name>
    <message>
        <source>Calibration Rate - Metric</source>
        <translation>Volume/hectare - Métrique</translation>
    </message>
    <message>
        <source>Calibration Rate </source>
        <translation>Volume/hectare étalonné </translation>
    </message>
    <message>
        <source>l/min (From Nozzle Uniformity Screen)</source>
        <translation>l/min (de l&apos;écran Homogénéité des buses)</translation>
    </message>
    <message>
        <source>Enter l/min</source>
        <translation>Saisir les l/min</translation>
    </message>
    <message>
        <source>km/h (From Speed Calculator)</source>
        <translation>km/h (du calcul de la vitesse)</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>Saisir les km/h</translation>
    </message>
    <message>
        <source>Nozzle Spacing (In Centimeters)</source>
        <translation>Écartement des buses (en centimètres)</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing</source>
        <translation>Saisir l&apos;écartement des buses</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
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
        <translation>Vitesse d&apos;avancement - Métrique</translation>
    </message>
    <message>
        <source>Zelk Travel Speed Calculator</source>
        <translation>Zelk Calcul de la vitesse d&apos;avancement</translation>
    </message>
    <message>
        <source>Distance (In Meters)</source>
        <translation>Distance (en mètres)</translation>
    </message>
    <message>
        <source>Time (In Seconds)</source>
        <translation>Temps (en secondes)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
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
        <translation>Bouillie du pulvérisateur - Métrique</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Étalonnage de pulvérisateur</translation>
    </message>
    <message>
        <source>(Tank Mixing)</source>
        <translation>(Préparation de la bouillie)</translation>
    </message>
    <message>
        <source>Product Label Rate - m/ha Millileters per hectare. Manufacturers recommended Rate.</source>
        <translation>Dose homologuée - ml/ha, millilitres par hectare. Dose recommandée par le fabricant.</translation>
    </message>
    <message>
        <source>Enter Product Rate in m/ha</source>
        <translation>Saisir la dose de produit en ml/ha</translation>
    </message>
    <message>
        <source>Sprayer Calibration Rate -l/ha  Liters per hectare, Per Manufacturers Recomendation.</source>
        <translation>Volume/hectare étalonné - l/ha, litres par hectare, selon la recommandation du fabricant.</translation>
    </message>
    <message>
        <source>Enter Actual Sprayer Output</source>
        <translation>Saisir le volume/hectare réel du pulvérisateur</translation>
    </message>
    <message>
        <source>Area to be sprayed (in Hectares)</source>
        <translation>Surface à traiter (en hectares)</translation>
    </message>
    <message>
        <source>Milliliters of Product per Liter of Water</source>
        <translation>Millilitres de produit par litre d&apos;eau</translation>
    </message>
    <message>
        <source>(Millileters)</source>
        <translation>(millilitres)</translation>
    </message>
    <message>
        <source>Total Water required for Area to be sprayed</source>
        <translation>Eau totale nécessaire pour la surface à traiter</translation>
    </message>
    <message>
        <source>(Liters)</source>
        <translation>(litres)</translation>
    </message>
    <message>
        <source>Total Product required for Area to be sprayed </source>
        <translation>Produit total nécessaire pour la surface à traiter </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Multiple Tank Mix</source>
        <translation>Plusieurs cuves</translation>
    </message>
</context>
<context>
    <name>zelk::TextEditor</name>
    <message>
        <source>Document - Text Editor</source>
        <translation>Document - Éditeur de texte</translation>
    </message>
    <message>
        <source> - Text Editor</source>
        <translation> - Éditeur de texte</translation>
    </message>
    <message>
        <source>- Text Editor</source>
        <translation>- Éditeur de texte</translation>
    </message>
    <message>
        <source>Do you want to save the current document?</source>
        <translation>Voulez-vous enregistrer le document en cours ?</translation>
    </message>
    <message>
        <source>Do you want to save the current document</source>
        <translation>Voulez-vous enregistrer le document en cours</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Find Results</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export &amp;PDF…</source>
        <translation>Exporter en &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;White Background</source>
        <translation>Fond &amp;blanc</translation>
    </message>
    <message>
        <source>&amp;Red Background</source>
        <translation>Fond &amp;rouge</translation>
    </message>
    <message>
        <source>&amp;Blue Background</source>
        <translation>Fond b&amp;leu</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>This would make a paragraph too tall for the editor to lay out. Choose a smaller font, widen the window or break the text into shorter paragraphs.</source>
        <translation>Le paragraphe deviendrait trop haut pour que l&apos;éditeur puisse l&apos;afficher. Choisissez une police plus petite, élargissez la fenêtre ou coupez le texte en paragraphes plus courts.</translation>
    </message>
    <message>
        <source>This would make the document too tall for the editor to lay out. Choose a smaller font, widen the window or make the document shorter.</source>
        <translation>Le document deviendrait trop long pour que l&apos;éditeur puisse l&apos;afficher. Choisissez une police plus petite, élargissez la fenêtre ou raccourcissez le document.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>it has a paragraph too long for the editor to lay out at this window&apos;s width.</source>
        <translation>il contient un paragraphe trop long pour l&apos;éditeur à cette largeur de fenêtre.</translation>
    </message>
    <message>
        <source>it is too long for the editor to lay out at this window&apos;s width.</source>
        <translation>il est trop long pour l&apos;éditeur à cette largeur de fenêtre.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>le PDF n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>Que rechercher ?</translation>
    </message>
    <message>
        <source>Enter search String</source>
        <translation>Saisissez le texte à rechercher</translation>
    </message>
    <message>
        <source>No further match: found again from the start.</source>
        <translation>Plus d&apos;autre occurrence : trouvé à nouveau depuis le début.</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Texte introuvable</translation>
    </message>
    <message>
        <source>a paragraph is too long to lay out on a page; split it, or make its text smaller.</source>
        <translation>un paragraphe est trop long pour tenir sur une page ; scindez-le ou réduisez la taille du texte.</translation>
    </message>
    <message>
        <source>The document cannot be printed: %1</source>
        <translation>Impossible d&apos;imprimer le document : %1</translation>
    </message>
</context>
<context>
    <name>zelk::UserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
</context>
</TS>

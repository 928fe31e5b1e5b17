<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Core</name>
    <message>
        <source>Delta T above 10: do not spray, droplets evaporate</source>
        <translation>Delta T acima de 10: não pulverize, as gotas evaporam</translation>
    </message>
    <message>
        <source>Wind above 20 km/h: drift risk, do not spray</source>
        <translation>Vento acima de 20 km/h: risco de deriva, não pulverize</translation>
    </message>
    <message>
        <source>Wind below 3 km/h: risk of an inversion, do not spray</source>
        <translation>Vento abaixo de 3 km/h: risco de inversão térmica, não pulverize</translation>
    </message>
    <message>
        <source>Delta T below 2: droplets persist, drift risk</source>
        <translation>Delta T abaixo de 2: as gotas persistem no ar, risco de deriva</translation>
    </message>
    <message>
        <source>Delta T 8 to 10: marginal, use a coarser spray</source>
        <translation>Delta T de 8 a 10: no limite, use gotas mais grossas</translation>
    </message>
    <message>
        <source>Conditions suitable for spraying</source>
        <translation>Condições adequadas para pulverizar</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Diameter in Meters</source>
        <translation>Diâmetro em metros</translation>
    </message>
    <message>
        <source>The area of a circle equals, (Pi x Diameter squared) divided by 4</source>
        <translation>A área de um círculo é igual a (Pi x diâmetro ao quadrado) dividido por 4</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Base in Meters</source>
        <translation>Base em metros</translation>
    </message>
    <message>
        <source>Height in Meters</source>
        <translation>Altura em metros</translation>
    </message>
    <message>
        <source>The area of a Triangle equals, (Base times Height) divided by 2</source>
        <translation>A área de um triângulo é igual a (base vezes altura) dividido por 2</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Side Length in Meters</source>
        <translation>Lado em metros</translation>
    </message>
    <message>
        <source>The area of a Square equals, (Length times Width)</source>
        <translation>A área de um quadrado é igual a (comprimento vezes largura)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Length in Meters</source>
        <translation>Comprimento em metros</translation>
    </message>
    <message>
        <source>Width in Meters</source>
        <translation>Largura em metros</translation>
    </message>
    <message>
        <source>The area of a Rectangle equals, (Length times Width)</source>
        <translation>A área de um retângulo é igual a (comprimento vezes largura)</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>The area of a Parallelogram equals, (Base times Height)</source>
        <translation>A área de um paralelogramo é igual a (base vezes altura)</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>B1 in Meters</source>
        <translation>B1 em metros</translation>
    </message>
    <message>
        <source>B2 in Meters</source>
        <translation>B2 em metros</translation>
    </message>
    <message>
        <source>The area of a Trapeziod equals, (1/2 (b1 + b2) x height)</source>
        <translation>A área de um trapézio é igual a (1/2 (b1 + b2) x altura)</translation>
    </message>
    <message>
        <source>%1 (low, high)</source>
        <translation>%1 (baixo, alto)</translation>
    </message>
    <message>
        <source>%1 (low)</source>
        <translation>%1 (baixo)</translation>
    </message>
    <message>
        <source>%1 (high)</source>
        <translation>%1 (alto)</translation>
    </message>
    <message>
        <source>no catch test</source>
        <translation>sem teste de coleta</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>no catch time</source>
        <translation>sem tempo de coleta</translation>
    </message>
    <message>
        <source>not a job file</source>
        <translation>não é um arquivo de trabalho</translation>
    </message>
    <message>
        <source>too large to read</source>
        <translation>grande demais para ser lido</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a larger size than 08 is needed.</source>
        <translation>Nenhum tamanho atende à faixa de pressão: é preciso um tamanho maior que 08.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: a smaller size than 01 is needed.</source>
        <translation>Nenhum tamanho atende à faixa de pressão: é preciso um tamanho menor que 01.</translation>
    </message>
    <message>
        <source>No size fits the pressure range: the flow lies between two sizes, widen the range.</source>
        <translation>Nenhum tamanho atende à faixa de pressão: a vazão fica entre dois tamanhos, amplie a faixa.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>lilac</source>
        <translation>lilás</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>Every nozzle is within the wear limit of a new one.</source>
        <translation>Todos os bicos estão dentro do limite de desgaste em relação a um bico novo.</translation>
    </message>
    <message>
        <source>Worn, replace: %1.</source>
        <translation>Gastos, substituir: %1.</translation>
    </message>
    <message>
        <source>Check for blockage: %1.</source>
        <translation>Verificar entupimento: %1.</translation>
    </message>
    <message>
        <source>No catch test drawn.</source>
        <translation>Nenhum teste de coleta desenhado.</translation>
    </message>
    <message>
        <source>Every nozzle is inside the allowed band.</source>
        <translation>Todos os bicos estão dentro da faixa permitida.</translation>
    </message>
    <message>
        <source>Outside the allowed band: %1.</source>
        <translation>Fora da faixa permitida: %1.</translation>
    </message>
    <message>
        <source>No pressure in the newest test to compare with a new nozzle.</source>
        <translation>O teste mais recente não tem pressão para comparar com um bico novo.</translation>
    </message>
    <message>
        <source>No nozzle rising since %1.</source>
        <translation>Nenhum bico subiu desde %1.</translation>
    </message>
    <message>
        <source>Rising since %1: %2.</source>
        <translation>Subiram desde %1: %2.</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Enter an air temperature from -20 to 50 °C</source>
        <translation>Informe uma temperatura do ar de -20 a 50 °C</translation>
    </message>
    <message>
        <source>Enter a relative humidity from 5 to 99 %</source>
        <translation>Informe uma umidade relativa de 5 a 99 %</translation>
    </message>
    <message>
        <source>Enter a wind speed of 0 km/h or more</source>
        <translation>Informe uma velocidade do vento de 0 km/h ou mais</translation>
    </message>
    <message>
        <source>Wear limit (%): enter a number above 0.</source>
        <translation>Limite de desgaste (%): informe um número maior que 0.</translation>
    </message>
    <message>
        <source>Enter a catch time above 0 seconds to compare with a new nozzle.</source>
        <translation>Informe um tempo de coleta maior que 0 segundos para comparar com um bico novo.</translation>
    </message>
    <message>
        <source>Enter a pressure above 0 bar to compare with a new nozzle.</source>
        <translation>Informe uma pressão maior que 0 bar para comparar com um bico novo.</translation>
    </message>
    <message>
        <source>Please Enter Variation Percentage</source>
        <translation>Informe o percentual de variação</translation>
    </message>
    <message>
        <source>Please Enter Catch Time</source>
        <translation>Informe o tempo de coleta</translation>
    </message>
    <message>
        <source>Please Enter Pressure</source>
        <translation>Informe a pressão</translation>
    </message>
    <message>
        <source>Please Enter a Number for Nozzle %1</source>
        <translation>Informe um número para o bico %1</translation>
    </message>
    <message>
        <source>Enter Nozzle Catch Information</source>
        <translation>Informe a coleta dos bicos</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Please Enter Tank Capacity in Liters</source>
        <translation>Informe a capacidade do tanque em litros</translation>
    </message>
    <message>
        <source>Please Calculate the Tank Mix First</source>
        <translation>Calcule a calda primeiro</translation>
    </message>
    <message>
        <source>Numbers Too Large to Calculate: Please Check Tank Capacity and Tank Mix</source>
        <translation>Números grandes demais para calcular: verifique a capacidade do tanque e a calda</translation>
    </message>
    <message>
        <source>Liquid density (kg/L): enter a number above 0.</source>
        <translation>Densidade da calda (kg/L): informe um número maior que 0.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): enter a number above 0.</source>
        <translation>Pressão mínima (bar): informe um número maior que 0.</translation>
    </message>
    <message>
        <source>Highest pressure (bar): enter a number above 0.</source>
        <translation>Pressão máxima (bar): informe um número maior que 0.</translation>
    </message>
    <message>
        <source>Lowest pressure (bar): it is above the highest pressure; lower it.</source>
        <translation>Pressão mínima (bar): está acima da pressão máxima; diminua-a.</translation>
    </message>
    <message>
        <source>Please Enter Desired Application Rate</source>
        <translation>Informe a taxa de aplicação desejada</translation>
    </message>
    <message>
        <source>Please Enter km/h</source>
        <translation>Informe a velocidade em km/h</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Spacing</source>
        <translation>Informe o espaçamento entre bicos</translation>
    </message>
    <message>
        <source>Flow too large for a range: check the rate, speed and spacing</source>
        <translation>Vazão grande demais para uma faixa: verifique a taxa, a velocidade e o espaçamento</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Pressure</source>
        <translation>Informe a pressão da tabela de bicos</translation>
    </message>
    <message>
        <source>Please Enter Actual Catch in l/min</source>
        <translation>Informe a coleta real em l/min</translation>
    </message>
    <message>
        <source>Please Enter Nozzle Chart Flow in l/min.</source>
        <translation>Informe a vazão da tabela de bicos em l/min.</translation>
    </message>
    <message>
        <source>Please Enter L/ha</source>
        <translation>Informe a taxa em L/ha</translation>
    </message>
    <message>
        <source>Please Enter Distance</source>
        <translation>Informe a distância</translation>
    </message>
    <message>
        <source>Enter Timd</source>
        <translation>Informe o tempo</translation>
    </message>
    <message>
        <source>Please Enter Product Rate</source>
        <translation>Informe a dose do produto</translation>
    </message>
    <message>
        <source>Please Enter Sprayer Calibration Rate</source>
        <translation>Informe a taxa de calibração do pulverizador</translation>
    </message>
    <message>
        <source>Please Enter Area to be sprayed</source>
        <translation>Informe a área a pulverizar</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>O arquivo tem mais de 64 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Sprayer - </source>
        <translation>Pulverizador - </translation>
    </message>
    <message>
        <source>Last Sprayer Inspection - </source>
        <translation>Última inspeção do pulverizador - </translation>
    </message>
    <message>
        <source>Crop or Site - </source>
        <translation>Cultura ou local - </translation>
    </message>
    <message>
        <source>Product Registration No - </source>
        <translation>Nº de registro do produto - </translation>
    </message>
    <message>
        <source>Start Time - </source>
        <translation>Hora de início - </translation>
    </message>
    <message>
        <source>Finish Time - </source>
        <translation>Hora de término - </translation>
    </message>
    <message>
        <source>Wind - </source>
        <translation>Vento - </translation>
    </message>
    <message>
        <source>Air Temperature - </source>
        <translation>Temperatura do ar - </translation>
    </message>
    <message>
        <source>Relative Humidity - </source>
        <translation>Umidade relativa - </translation>
    </message>
    <message>
        <source>Delta T - </source>
        <translation>Delta T - </translation>
    </message>
    <message>
        <source>Nozzles Low - </source>
        <translation>Bicos abaixo do mínimo - </translation>
    </message>
    <message>
        <source>Nozzles High - </source>
        <translation>Bicos acima do máximo - </translation>
    </message>
    <message>
        <source>Nozzle Size - </source>
        <translation>Tamanho do bico - </translation>
    </message>
    <message>
        <source>Variation Percentage - </source>
        <translation>Percentual de variação - </translation>
    </message>
    <message>
        <source>Catch Time - </source>
        <translation>Tempo de coleta - </translation>
    </message>
    <message>
        <source>Pressure - </source>
        <translation>Pressão - </translation>
    </message>
    <message>
        <source>Average Output - </source>
        <translation>Volume médio - </translation>
    </message>
    <message>
        <source>Minimin Allowable - </source>
        <translation>Mínimo permitido - </translation>
    </message>
    <message>
        <source>Maximum Allowable - </source>
        <translation>Máximo permitido - </translation>
    </message>
    <message>
        <source>l/min per Nozzle - </source>
        <translation>l/min por bico - </translation>
    </message>
    <message>
        <source>Company Name - </source>
        <translation>Nome da empresa - </translation>
    </message>
    <message>
        <source>Address 1 - </source>
        <translation>Endereço 1 - </translation>
    </message>
    <message>
        <source>Address 2 - </source>
        <translation>Endereço 2 - </translation>
    </message>
    <message>
        <source>City - </source>
        <translation>Cidade - </translation>
    </message>
    <message>
        <source>State - </source>
        <translation>Estado - </translation>
    </message>
    <message>
        <source>Phone Number - </source>
        <translation>Telefone - </translation>
    </message>
    <message>
        <source>Date - </source>
        <translation>Data - </translation>
    </message>
    <message>
        <source>Applicator Name:  </source>
        <translation>Nome do aplicador:  </translation>
    </message>
    <message>
        <source>License No:  </source>
        <translation>Nº da licença:  </translation>
    </message>
    <message>
        <source>Product to be applied:  </source>
        <translation>Produto a aplicar:  </translation>
    </message>
    <message>
        <source>Notes:  </source>
        <translation>Observações:  </translation>
    </message>
    <message>
        <source>Sprayer Tank Capacity - </source>
        <translation>Capacidade do tanque do pulverizador - </translation>
    </message>
    <message>
        <source>Total Water required - </source>
        <translation>Total de água necessária - </translation>
    </message>
    <message>
        <source>Total Water per Tank - </source>
        <translation>Total de água por tanque - </translation>
    </message>
    <message>
        <source>Milliliters per Liter - </source>
        <translation>Mililitros por litro - </translation>
    </message>
    <message>
        <source>Milliliters of Product per Tank - </source>
        <translation>Mililitros de produto por tanque - </translation>
    </message>
    <message>
        <source>Liters of Product per Tank - </source>
        <translation>Litros de produto por tanque - </translation>
    </message>
    <message>
        <source>Desired Application Rate (Liters per Hectar) - </source>
        <translation>Taxa de aplicação desejada (litros por hectare) - </translation>
    </message>
    <message>
        <source>Application Speed - </source>
        <translation>Velocidade de deslocamento - </translation>
    </message>
    <message>
        <source>Nozzle Spacing - </source>
        <translation>Espaçamento entre bicos - </translation>
    </message>
    <message>
        <source>Liters per Minute (Per Nozzle) - </source>
        <translation>Litros por minuto (por bico) - </translation>
    </message>
    <message>
        <source>Maximum Liters per Minute (Per Nozzle) - </source>
        <translation>Máximo de litros por minuto (por bico) - </translation>
    </message>
    <message>
        <source>Minimum Liters per Minute (Per Nozzle) - </source>
        <translation>Mínimo de litros por minuto (por bico) - </translation>
    </message>
    <message>
        <source>Recommended Nozzle - </source>
        <translation>Bico recomendado - </translation>
    </message>
    <message>
        <source>Liquid Density - </source>
        <translation>Densidade da calda - </translation>
    </message>
    <message>
        <source>km/h - </source>
        <translation>km/h - </translation>
    </message>
    <message>
        <source>Calibrated Rate - </source>
        <translation>Taxa calibrada - </translation>
    </message>
    <message>
        <source> Liters</source>
        <translation> litros</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source> Centimeters</source>
        <translation> centímetros</translation>
    </message>
    <message>
        <source> Hectars</source>
        <translation> hectares</translation>
    </message>
    <message>
        <source> Millileters</source>
        <translation> mililitros</translation>
    </message>
    <message>
        <source> Milliliters</source>
        <translation> mililitros</translation>
    </message>
    <message>
        <source>Not Entered</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Dados da empresa</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Registro de aplicação</translation>
    </message>
    <message>
        <source>Nozzle Uniformity Screen Results</source>
        <translation>Resultados da uniformidade dos bicos</translation>
    </message>
    <message>
        <source>Nozzle Catch Test Results</source>
        <translation>Resultados do teste de coleta dos bicos</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>Bico</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Volume coletado</translation>
    </message>
    <message>
        <source>Results from Multiple Tank Mixing Screen</source>
        <translation>Resultados da calda em vários tanques</translation>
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
        <translation>Observações da tela de informações</translation>
    </message>
    <message>
        <source>Results from Speed Calculator Screen</source>
        <translation>Resultados do cálculo de velocidade</translation>
    </message>
    <message>
        <source>Results from Rate Calculator Screen</source>
        <translation>Resultados do cálculo da taxa de aplicação</translation>
    </message>
    <message>
        <source>Results from Calibration / Tank Mixing Screen</source>
        <translation>Resultados de calibração / preparo da calda</translation>
    </message>
    <message>
        <source>Results from Nozzle Selection Screen</source>
        <translation>Resultados da seleção de bicos</translation>
    </message>
    <message>
        <source>Distance Traveled in Meters - </source>
        <translation>Distância percorrida em metros - </translation>
    </message>
    <message>
        <source>Time in Seconds - </source>
        <translation>Tempo em segundos - </translation>
    </message>
    <message>
        <source>Product Label Rate (Millileters per hectar) - </source>
        <translation>Dose da bula (mililitros por hectare) - </translation>
    </message>
    <message>
        <source>Actual Sprayer Calibration rate (Liters per Hectar) - </source>
        <translation>Taxa real calibrada do pulverizador (litros por hectare) - </translation>
    </message>
    <message>
        <source>Area to be Sprayed (in Hectars) - </source>
        <translation>Área a pulverizar (em hectares) - </translation>
    </message>
    <message>
        <source>Millileters of Product per Liter of water - </source>
        <translation>Mililitros de produto por litro de água - </translation>
    </message>
    <message>
        <source>Total Water Required - </source>
        <translation>Total de água necessária - </translation>
    </message>
    <message>
        <source>Total Product Required (In Millileters) - </source>
        <translation>Total de produto necessário (em mililitros) - </translation>
    </message>
    <message>
        <source>Total Product Required (In Liters) - </source>
        <translation>Total de produto necessário (em litros) - </translation>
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
        <translation>%1 %2 a %3 bar</translation>
    </message>
    <message>
        <source>  Zip Code - </source>
        <translation>  CEP - </translation>
    </message>
</context>
<context>
    <name>Wind</name>
    <message>
        <source>Calm</source>
        <translation>Calmo</translation>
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
        <translation>L</translation>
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
        <translation>Regula e calibra um pulverizador para um trabalho.</translation>
    </message>
    <message>
        <source>A job file to open.</source>
        <translation>Um arquivo de trabalho a abrir.</translation>
    </message>
</context>
<context>
    <name>zelk::AreaScreen</name>
    <message>
        <source>Area - Metric</source>
        <translation>Área - Métrico</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Select Shape</source>
        <translation>Escolha a forma</translation>
    </message>
    <message>
        <source>Area in Sq meters</source>
        <translation>Área em m²</translation>
    </message>
    <message>
        <source>Area in hectares</source>
        <translation>Área em hectares</translation>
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
        <translation>Folha de calibração</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Gerada em %1</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Application Record</source>
        <translation>Registro de aplicação</translation>
    </message>
    <message>
        <source>%1: %2 ml</source>
        <translation>%1: %2 ml</translation>
    </message>
    <message>
        <source>Catch Test</source>
        <translation>Teste de coleta</translation>
    </message>
    <message>
        <source>Nozzle Output</source>
        <translation>Volume coletado</translation>
    </message>
    <message>
        <source>Caught per Nozzle</source>
        <translation>Coletado por bico</translation>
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
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Taxa de aplicação</translation>
    </message>
    <message>
        <source>Nozzle Recommendation</source>
        <translation>Recomendação de bico</translation>
    </message>
    <message>
        <source>Tank Mix</source>
        <translation>Calda</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Tanques</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>não foi possível gerar o PDF</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>não foi possível gerar o PDF: %1</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Export Calibration Sheet</source>
        <translation>Exportar folha de calibração</translation>
    </message>
</context>
<context>
    <name>zelk::CatchChartView</name>
    <message>
        <source>Worn</source>
        <translation>Desgastado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Catch test chart</source>
        <translation>Gráfico do teste de coleta</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>Press Calculate to draw the catch test.</source>
        <translation>Clique em “Calcular” para desenhar o teste de coleta.</translation>
    </message>
    <message>
        <source>Allowed %1 to %2 ml</source>
        <translation>Permitido de %1 a %2 ml</translation>
    </message>
    <message>
        <source>Average %1 ml</source>
        <translation>Média %1 ml</translation>
    </message>
    <message>
        <source>Outside the band</source>
        <translation>Fora da faixa</translation>
    </message>
</context>
<context>
    <name>zelk::CatchHistoryWindow</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Arquivos de trabalho (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Catch Test History</source>
        <translation>Histórico dos testes de coleta</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testes</translation>
    </message>
    <message>
        <source>Add Jobs…</source>
        <translation>Adicionar trabalhos…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Flow per nozzle in each test</source>
        <translation>Vazão por bico em cada teste</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>undated</source>
        <translation>sem data</translation>
    </message>
    <message>
        <source> (no catch test)</source>
        <translation> (sem teste de coleta)</translation>
    </message>
    <message>
        <source>now  %1</source>
        <translation>agora  %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variação</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Bico %1</translation>
    </message>
    <message>
        <source>Add a job with a catch test first: there is nothing to export.</source>
        <translation>Adicione primeiro um trabalho com teste de coleta: não há nada para exportar.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>zelk::CatchTestScreen</name>
    <message>
        <source>Nozzle Uniformity Calculator - Metric</source>
        <translation>Uniformidade dos bicos - Métrico</translation>
    </message>
    <message>
        <source>Enter Variation  Percentage</source>
        <translation>Informe o percentual de variação</translation>
    </message>
    <message>
        <source>(Standard: 5 to 10 Percent)</source>
        <translation>(Padrão: 5 a 10 por cento)</translation>
    </message>
    <message>
        <source>Enter Catch Time In Seconds</source>
        <translation>Informe o tempo de coleta em segundos</translation>
    </message>
    <message>
        <source>(Standard: 20 to 60 Seconds)</source>
        <translation>(Padrão: 20 a 60 segundos)</translation>
    </message>
    <message>
        <source>Enter Pressure </source>
        <translation>Informe a pressão </translation>
    </message>
    <message>
        <source>(From Nozzle Spec Sheet)</source>
        <translation>(Do catálogo do bico)</translation>
    </message>
    <message>
        <source>Average Output  (In Milliliters)</source>
        <translation>Volume médio (em mililitros)</translation>
    </message>
    <message>
        <source>Minimum Allowable</source>
        <translation>Mínimo permitido</translation>
    </message>
    <message>
        <source>Maximum Allowable</source>
        <translation>Máximo permitido</translation>
    </message>
    <message>
        <source>l/min Per Nozzle</source>
        <translation>l/min por bico</translation>
    </message>
    <message>
        <source>Enter amount For Each Nozzle from Nozzle Catch Test </source>
        <translation>Informe o volume de cada bico no teste de coleta </translation>
    </message>
    <message>
        <source>(Milliliters Caught per Nozzle)</source>
        <translation>(Mililitros coletados por bico)</translation>
    </message>
    <message>
        <source>Nozzle %1</source>
        <translation>Bico %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Nozzle size</source>
        <translation>Tamanho do bico</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Wear limit (%)</source>
        <translation>Limite de desgaste (%)</translation>
    </message>
    <message>
        <source>How far a nozzle may flow from a new one</source>
        <translation>Quanto a vazão de um bico pode diferir da de um bico novo</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Press Calculate first: the chart is empty.</source>
        <translation>Clique em “Calcular” primeiro: o gráfico está vazio.</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Press Calculate first: there is nothing to export.</source>
        <translation>Clique em “Calcular” primeiro: não há nada para exportar.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>this job</source>
        <translation>este trabalho</translation>
    </message>
    <message>
        <source>%1 - this job</source>
        <translation>%1 - este trabalho</translation>
    </message>
</context>
<context>
    <name>zelk::HistoryChartView</name>
    <message>
        <source>Catch test history chart</source>
        <translation>Gráfico do histórico dos testes de coleta</translation>
    </message>
    <message>
        <source>Add job files with a catch test to draw their history.</source>
        <translation>Adicione arquivos de trabalho com teste de coleta para desenhar o histórico.</translation>
    </message>
    <message>
        <source>New nozzle %1 l/min</source>
        <translation>Bico novo %1 l/min</translation>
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
        <translation>Informações - Métrico</translation>
    </message>
    <message>
        <source>Enter Information for Printed report</source>
        <translation>Informe os dados para o relatório impresso</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Endereço 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Endereço 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Applicator Name</source>
        <translation>Nome do aplicador</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>Nº da licença</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Application record</source>
        <translation>Registro de aplicação</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Now, %1</source>
        <translation>Agora, %1</translation>
    </message>
    <message>
        <source>Enter the time now</source>
        <translation>Preencher com a hora atual</translation>
    </message>
    <message>
        <source>Sprayer</source>
        <translation>Pulverizador</translation>
    </message>
    <message>
        <source>Last sprayer inspection</source>
        <translation>Última inspeção do pulverizador</translation>
    </message>
    <message>
        <source>Crop or site</source>
        <translation>Cultura ou local</translation>
    </message>
    <message>
        <source>Product registration no.</source>
        <translation>Nº de registro do produto</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Finish time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Wind speed (km/h)</source>
        <translation>Velocidade do vento (km/h)</translation>
    </message>
    <message>
        <source>Air temperature (°C)</source>
        <translation>Temperatura do ar (°C)</translation>
    </message>
    <message>
        <source>Relative humidity (%)</source>
        <translation>Umidade relativa (%)</translation>
    </message>
    <message>
        <source>Delta T (°C)</source>
        <translation>Delta T (°C)</translation>
    </message>
    <message>
        <source>Wind from</source>
        <translation>Vento de</translation>
    </message>
</context>
<context>
    <name>zelk::JobKeeper</name>
    <message>
        <source>Job Files (*.zelkjob)</source>
        <translation>Arquivos de trabalho (*.zelkjob)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The job %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o trabalho %1: %2</translation>
    </message>
    <message>
        <source>Open Job</source>
        <translation>Abrir trabalho</translation>
    </message>
    <message>
        <source>The job %1 could not be saved: %2</source>
        <translation>Não foi possível salvar o trabalho %1: %2</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Salvar trabalho</translation>
    </message>
    <message>
        <source>Save changes to the job?</source>
        <translation>Salvar as alterações do trabalho?</translation>
    </message>
</context>
<context>
    <name>zelk::LicenseWindow</name>
    <message>
        <source>End User License</source>
        <translation>Licença de usuário final</translation>
    </message>
</context>
<context>
    <name>zelk::MainMenu</name>
    <message>
        <source>Enter Information</source>
        <translation>Inserir informações</translation>
    </message>
    <message>
        <source>Nozzle Uniformity</source>
        <translation>Uniformidade dos bicos</translation>
    </message>
    <message>
        <source>Speed Calculator</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Area Calculator</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Application Rate</source>
        <translation>Taxa de aplicação</translation>
    </message>
    <message>
        <source>Tank Mixing</source>
        <translation>Preparo da calda</translation>
    </message>
    <message>
        <source>Select Correct Nozzle</source>
        <translation>Escolher o bico</translation>
    </message>
    <message>
        <source>Nozzle Pressure Drop</source>
        <translation>Queda de pressão no bico</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir relatório</translation>
    </message>
    <message>
        <source>Menu - Metric</source>
        <translation>Menu - Métrico</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Calibração de Pulverizadores</translation>
    </message>
    <message>
        <source>Metric Version</source>
        <translation>Versão métrica</translation>
    </message>
    <message>
        <source>A Computer based tool to assist in the proper setting and adjustment of Turf Sprayers.</source>
        <translation>Uma ferramenta de computador que ajuda a regular e ajustar corretamente pulverizadores de gramados.</translation>
    </message>
    <message>
        <source>Select Desired Function</source>
        <translation>Escolha a função desejada</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Trabalho</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>Novo trabalho</translation>
    </message>
    <message>
        <source>Open Job…</source>
        <translation>Abrir trabalho…</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>Salvar trabalho</translation>
    </message>
    <message>
        <source>Save Job As…</source>
        <translation>Salvar trabalho como…</translation>
    </message>
    <message>
        <source>Export Calibration Sheet…</source>
        <translation>Exportar folha de calibração…</translation>
    </message>
    <message>
        <source>Report Software Problems to: </source>
        <translation>Informe problemas do programa a: </translation>
    </message>
    <message>
        <source>Program Information</source>
        <translation>Informações do programa</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool %1, copyright 2026 Zelk. All rights reserved.</source>
        <translation>Zelk Calibração de Pulverizadores %1, copyright 2026 Zelk. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>zelk::MultipleTankScreen</name>
    <message>
        <source>Multiple Tank Mixing - Metric</source>
        <translation>Calda em vários tanques - Métrico</translation>
    </message>
    <message>
        <source>Enter Sprayer Tank Capacity (In Liters)</source>
        <translation>Informe a capacidade do tanque (em litros)</translation>
    </message>
    <message>
        <source>Total Water Required For Area to Be Sprayed</source>
        <translation>Total de água necessária para a área</translation>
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
        <translation>Total de água por tanque</translation>
    </message>
    <message>
        <source>Milliliters per Liter (Product)</source>
        <translation>Mililitros por litro (produto)</translation>
    </message>
    <message>
        <source>Product  (in Milliliters) Per Tank</source>
        <translation>Produto (em mililitros) por tanque</translation>
    </message>
    <message>
        <source>Product (In liters) Per Tank</source>
        <translation>Produto (em litros) por tanque</translation>
    </message>
    <message>
        <source>%1, last tank</source>
        <translation>%1, último tanque</translation>
    </message>
    <message>
        <source>&quot;Err&quot;  Indicates Over Available Number of Tanks for Calculation (Program Capacity 52 Tanks)</source>
        <translation>“Err” indica mais tanques do que o programa calcula (capacidade do programa: 52 tanques)</translation>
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
        <translation>Seleção de bicos - Métrico</translation>
    </message>
    <message>
        <source>Nozzle Selection</source>
        <translation>Seleção de bicos</translation>
    </message>
    <message>
        <source>Enter Desired Application Rate in L/ha</source>
        <translation>Informe a taxa de aplicação desejada em L/ha</translation>
    </message>
    <message>
        <source>Enter Application Rate</source>
        <translation>Informe a taxa de aplicação</translation>
    </message>
    <message>
        <source>Enter Application Speed in km/h</source>
        <translation>Informe a velocidade de deslocamento em km/h</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>Informe a velocidade em km/h</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in Centimeters.</source>
        <translation>Informe o espaçamento entre bicos em centímetros.</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing in cm</source>
        <translation>Informe o espaçamento entre bicos em cm</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>l/min. per Nozzle</source>
        <translation>l/min por bico</translation>
    </message>
    <message>
        <source>Acceptable Range</source>
        <translation>Faixa aceitável</translation>
    </message>
    <message>
        <source>Refer to Nozzle Chart (Nozzle l/min Column)</source>
        <translation>Consulte a tabela de bicos (coluna l/min do bico)</translation>
    </message>
    <message>
        <source>Acceptable Range +</source>
        <translation>Faixa aceitável +</translation>
    </message>
    <message>
        <source>Acceptable Range -</source>
        <translation>Faixa aceitável -</translation>
    </message>
    <message>
        <source>Nozzle chart</source>
        <translation>Tabela de bicos</translation>
    </message>
    <message>
        <source>Liquid density (kg/L)</source>
        <translation>Densidade da calda (kg/L)</translation>
    </message>
    <message>
        <source>Water is %1</source>
        <translation>Água: %1</translation>
    </message>
    <message>
        <source>Lowest pressure (bar)</source>
        <translation>Pressão mínima (bar)</translation>
    </message>
    <message>
        <source>Highest pressure (bar)</source>
        <translation>Pressão máxima (bar)</translation>
    </message>
    <message>
        <source>Pressure for the flow, by nozzle size</source>
        <translation>Pressão para a vazão, por tamanho de bico</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Pressure (bar)</source>
        <translation>Pressão (bar)</translation>
    </message>
    <message>
        <source>above range</source>
        <translation>acima da faixa</translation>
    </message>
    <message>
        <source>below range</source>
        <translation>abaixo da faixa</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1 bar</translation>
    </message>
    <message>
        <source>Recommended: %1 (%2) at %3 bar</source>
        <translation>Recomendado: %1 (%2) a %3 bar</translation>
    </message>
</context>
<context>
    <name>zelk::PressureDropScreen</name>
    <message>
        <source>Pressure Drop - Metric</source>
        <translation>Queda de pressão - Métrico</translation>
    </message>
    <message>
        <source>Calculate Actual Pressure Drop at the Sprayer Nozzles.</source>
        <translation>Calcule a queda de pressão real nos bicos do pulverizador.</translation>
    </message>
    <message>
        <source>Actual Catch in l/min</source>
        <translation>Coleta real em l/min</translation>
    </message>
    <message>
        <source>Enter Actual Nozzle Catch in l/min</source>
        <translation>Informe a coleta real do bico em l/min</translation>
    </message>
    <message>
        <source>Actual Nozzle Pressure</source>
        <translation>Pressão real no bico</translation>
    </message>
    <message>
        <source>Nozzle Chart Flow in l/min</source>
        <translation>Vazão da tabela de bicos em l/min</translation>
    </message>
    <message>
        <source>Enter Nozzle Chart Flow In l/min</source>
        <translation>Informe a vazão da tabela de bicos em l/min</translation>
    </message>
    <message>
        <source>Pressure from Nozzle Chart</source>
        <translation>Pressão da tabela de bicos</translation>
    </message>
    <message>
        <source>Enter Pressure From Nozzle Chart</source>
        <translation>Informe a pressão da tabela de bicos</translation>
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
        <translation>Taxa de aplicação - Métrico</translation>
    </message>
    <message>
        <source>Calibration Rate </source>
        <translation>Taxa calibrada </translation>
    </message>
    <message>
        <source>l/min (From Nozzle Uniformity Screen)</source>
        <translation>l/min (da uniformidade dos bicos)</translation>
    </message>
    <message>
        <source>Enter l/min</source>
        <translation>Informe os l/min</translation>
    </message>
    <message>
        <source>km/h (From Speed Calculator)</source>
        <translation>km/h (do cálculo de velocidade)</translation>
    </message>
    <message>
        <source>Enter km/h</source>
        <translation>Informe a velocidade em km/h</translation>
    </message>
    <message>
        <source>Nozzle Spacing (In Centimeters)</source>
        <translation>Espaçamento entre bicos (em centímetros)</translation>
    </message>
    <message>
        <source>Enter Nozzle Spacing</source>
        <translation>Informe o espaçamento entre bicos</translation>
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
        <translation>Velocidade - Métrico</translation>
    </message>
    <message>
        <source>Zelk Travel Speed Calculator</source>
        <translation>Zelk - Velocidade de deslocamento</translation>
    </message>
    <message>
        <source>Distance (In Meters)</source>
        <translation>Distância (em metros)</translation>
    </message>
    <message>
        <source>Time (In Seconds)</source>
        <translation>Tempo (em segundos)</translation>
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
        <translation>Preparo da calda - Métrico</translation>
    </message>
    <message>
        <source>Zelk Sprayer Calibration Tool</source>
        <translation>Zelk Calibração de Pulverizadores</translation>
    </message>
    <message>
        <source>(Tank Mixing)</source>
        <translation>(Preparo da calda)</translation>
    </message>
    <message>
        <source>Product Label Rate - m/ha Millileters per hectare. Manufacturers recommended Rate.</source>
        <translation>Dose da bula - ml/ha, mililitros por hectare. Dose recomendada pelo fabricante.</translation>
    </message>
    <message>
        <source>Enter Product Rate in m/ha</source>
        <translation>Informe a dose do produto em ml/ha</translation>
    </message>
    <message>
        <source>Sprayer Calibration Rate -l/ha  Liters per hectare, Per Manufacturers Recomendation.</source>
        <translation>Taxa de calibração do pulverizador - l/ha, litros por hectare, conforme recomendação do fabricante.</translation>
    </message>
    <message>
        <source>Enter Actual Sprayer Output</source>
        <translation>Informe a taxa real do pulverizador</translation>
    </message>
    <message>
        <source>Area to be sprayed (in Hectares)</source>
        <translation>Área a pulverizar (em hectares)</translation>
    </message>
    <message>
        <source>Milliliters of Product per Liter of Water</source>
        <translation>Mililitros de produto por litro de água</translation>
    </message>
    <message>
        <source>(Millileters)</source>
        <translation>(mililitros)</translation>
    </message>
    <message>
        <source>Total Water required for Area to be sprayed</source>
        <translation>Total de água necessária para a área</translation>
    </message>
    <message>
        <source>(Liters)</source>
        <translation>(litros)</translation>
    </message>
    <message>
        <source>Total Product required for Area to be sprayed </source>
        <translation>Total de produto necessário para a área </translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Multiple Tank Mix</source>
        <translation>Vários tanques</translation>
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
        <translation>Deseja salvar o documento atual?</translation>
    </message>
    <message>
        <source>Do you want to save the current document</source>
        <translation>Deseja salvar o documento atual</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Find Results</source>
        <translation>Resultados da busca</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Export &amp;PDF…</source>
        <translation>Exportar &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próxima</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;White Background</source>
        <translation>Fundo &amp;branco</translation>
    </message>
    <message>
        <source>&amp;Red Background</source>
        <translation>Fundo &amp;vermelho</translation>
    </message>
    <message>
        <source>&amp;Blue Background</source>
        <translation>Fundo a&amp;zul</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>This would make a paragraph too tall for the editor to lay out. Choose a smaller font, widen the window or break the text into shorter paragraphs.</source>
        <translation>Isso deixaria um parágrafo alto demais para o editor exibir. Escolha uma fonte menor, alargue a janela ou divida o texto em parágrafos mais curtos.</translation>
    </message>
    <message>
        <source>This would make the document too tall for the editor to lay out. Choose a smaller font, widen the window or make the document shorter.</source>
        <translation>Isso deixaria o documento alto demais para o editor exibir. Escolha uma fonte menor, alargue a janela ou encurte o documento.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>it has a paragraph too long for the editor to lay out at this window&apos;s width.</source>
        <translation>tem um parágrafo longo demais para o editor exibir nesta largura de janela.</translation>
    </message>
    <message>
        <source>it is too long for the editor to lay out at this window&apos;s width.</source>
        <translation>é longo demais para o editor exibir nesta largura de janela.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be made: %1</source>
        <translation>não foi possível gerar o PDF: %1</translation>
    </message>
    <message>
        <source>Find what?</source>
        <translation>Localizar o quê?</translation>
    </message>
    <message>
        <source>Enter search String</source>
        <translation>Informe o texto a localizar</translation>
    </message>
    <message>
        <source>No further match: found again from the start.</source>
        <translation>Nenhuma outra ocorrência: encontrado de novo a partir do início.</translation>
    </message>
    <message>
        <source>Search string not found</source>
        <translation>Texto não encontrado</translation>
    </message>
    <message>
        <source>a paragraph is too long to lay out on a page; split it, or make its text smaller.</source>
        <translation>um parágrafo é longo demais para caber em uma página; divida-o ou diminua o tamanho do texto.</translation>
    </message>
    <message>
        <source>The document cannot be printed: %1</source>
        <translation>Não é possível imprimir o documento: %1</translation>
    </message>
</context>
<context>
    <name>zelk::UserGuide</name>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
</context>
</TS>

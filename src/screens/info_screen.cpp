/*
 * Builds the information screen. The report fields sit on a captioned grid beside the logo and
 * heading, and below them an application record group holds sprayer, time and weather entries.
 * Changes to wind speed, wind direction, temperature or humidity recompute Delta T and a
 * conditions verdict through updateConditions. storeRecordGroup reads the fields into a JobRecord,
 * the report fields as information lines and the group through applicationTexts; clearRecordGroup
 * clears both parts of the services' record. The constructor needs buildApplicationRecord to run
 * before the tab order is set, since that call fills recordOrder_.
 */
#include "screens/info_screen.h"

#include "core/info.h"
#include "kit/core_text.h"
#include "kit/logo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

namespace {

// The direction chosen, as the record keeps it (the list shows it translated).
std::string WindDirectionAt(int index) {
    // Any index outside the list, such as -1 with no current item, gives an empty string.
    return index >= 0 && std::size_t(index) < kWindDirections.size()
               ? std::string(kWindDirections[std::size_t(index)])
               : std::string();
}

constexpr int kWide = 5055; // twips
constexpr int kMedium = 2415;
constexpr int kZip = 1455;
constexpr int kState = 375;

// A field wide enough for this text and a little more, whatever the font.
void FitWidthTo(QWidget* field, const QString& sample) {
    // Adds the sample's advance to the field's own minimum, so frames and margins are counted once
    // and the sample fits inside.
    field->setMinimumWidth(field->minimumSizeHint().width() +
                           field->fontMetrics().horizontalAdvance(sample));
}

} // namespace

InfoScreen::InfoScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("FrmInfo"));
    setWindowTitle(tr("Infomation - Metric"));

    auto* heading =
        makeHeading(QStringLiteral("Label9"), tr("Enter Information for Printed report"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    // A caption on the left, its field (or fields) on the right.
    const auto addRow = [&](const char* labelName, const QString& caption, QWidget* field,
                            QLayout* fields = nullptr,
                            Qt::Alignment captionAlignment = Qt::AlignVCenter) {
        // Each label gets the field as its buddy and lends it its text as the accessible name; row
        // counts up, so rows stack in call order.
        auto* label = makeLabel(QLatin1String(labelName), caption);
        label->setBuddy(field);
        field->setAccessibleName(label->text());
        // When fields is given, that whole layout fills column 1, and field only supplies the
        // buddy and the name.
        if (fields)
            grid->addLayout(fields, row, 1, Qt::AlignLeft);
        else
            grid->addWidget(field, row, 1, Qt::AlignLeft);
        grid->addWidget(label, row, 0, Qt::AlignLeft | captionAlignment);
        ++row;
        return label;
    };
    const auto entry = [&](const char* name, int width) {
        QLineEdit* field = makeEntry(QLatin1String(name));
        field->setFixedWidth(ui::px(width));
        return field;
    };

    companyField_ = entry("FldCoName", kWide);
    address1Field_ = entry("fldAddress1", kWide);
    address2Field_ = entry("fldAddress2", kWide);
    cityField_ = entry("fldCity", kWide);
    stateField_ = entry("fldState", kState);
    // Two characters must show whole whatever the system font.
    stateField_->setFixedWidth(std::max(
        ui::px(kState), stateField_->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12));
    postalCodeField_ = entry("fldZipCode", kZip);
    phoneField_ = entry("fldPhoneNo", kMedium);
    dateField_ = entry("FldDate", kMedium);
    applicatorField_ = entry("FldAppName", kWide);
    licenseNumberField_ = entry("fldLicense", kWide);
    productField_ = entry("fldProduct", kWide);
    notesBox_ = new QPlainTextEdit(this);
    notesBox_->setObjectName(QStringLiteral("Text1"));
    notesBox_->setFixedSize(ui::px(kWide), ui::px(1335));
    notesBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notes like every other field; Enter still breaks lines.
    notesBox_->setTabChangesFocus(true);

    addRow("Label1", tr("Company Name"), companyField_);
    addRow("Label2", tr("Address 1"), address1Field_);
    addRow("Label3", tr("Address 2"), address2Field_);
    addRow("Label5", tr("City"), cityField_);
    auto* stateRow = new QHBoxLayout;
    stateRow->setSpacing(12);
    stateRow->addWidget(stateField_);
    // The postal code shares the state's row, so its caption is made and wired by hand, as addRow
    // would do it.
    auto* postal = makeLabel(QStringLiteral("Label6"), tr("Postal Code"));
    postal->setBuddy(postalCodeField_);
    postalCodeField_->setAccessibleName(postal->text());
    stateRow->addWidget(postal);
    stateRow->addWidget(postalCodeField_);
    stateRow->addStretch();
    addRow("Label4", tr("State"), stateField_, stateRow);
    addRow("Label8", tr("Phone Number"), phoneField_);
    addRow("LblDate", tr("Date"), dateField_);
    addRow("Label10", tr("Applicator Name"), applicatorField_);
    addRow("Label11", tr("License No"), licenseNumberField_);
    addRow("Label7", tr("Product"), productField_);
    // The notes' caption stays level with the first line of the box.
    addRow("Label12", tr("Notes"), notesBox_, nullptr, Qt::AlignTop);
    // Columns 0 and 1 hold captions and fields; stretching the empty column 2 takes the spare
    // width, so both stay packed to the left.
    grid->setColumnStretch(2, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(new Logo(this));
    top->addSpacing(16);
    top->addWidget(heading, 1, Qt::AlignVCenter);

    auto* fields = new QHBoxLayout;
    fields->addSpacing(ui::px(1200));
    fields->addLayout(grid, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(top);
    layout->addSpacing(16);
    layout->addLayout(fields);
    layout->addSpacing(12);
    // buildApplicationRecord also fills recordOrder_ and the record field pointers, which the tab
    // order below and storeRecordGroup rely on.
    layout->addWidget(buildApplicationRecord());
    layout->addStretch();

    std::vector<QWidget*> order = {companyField_,       address1Field_, address2Field_,
                                   cityField_,          stateField_,    postalCodeField_,
                                   phoneField_,         dateField_,     applicatorField_,
                                   licenseNumberField_, productField_,  notesBox_};
    order.insert(order.end(), recordOrder_.begin(), recordOrder_.end());
    // Each adjacent pair is chained, so Tab runs from the company name through the notes into the
    // record group in fill-in order.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    companyField_->setFocus();

    // The record below the specified fields makes the screen taller.
    resize(sizeHint().expandedTo(QSize(ui::px(10200), ui::px(9015))));
}

QGroupBox* InfoScreen::buildApplicationRecord() {
    auto* group = new QGroupBox(tr("Application record"), this);
    group->setObjectName(QStringLiteral("applicationRecord"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);

    // Three captioned fields to a row, in the order they are filled in: the
    // screen still fits a 1024 x 768 display.
    int cell = 0;
    const auto place = [&](const Captioned& captioned, QWidget* beside = nullptr) {
        // cell counts captioned pairs: cell 4 lands on row 1, with its caption in column 2 and its
        // field in column 3.
        const int row = cell / 3, column = (cell % 3) * 2;
        grid->addWidget(captioned.caption, row, column);
        // A widget given as beside (a Now button) shares the field's cell through a row layout
        // with a trailing stretch.
        if (beside) {
            auto* pair = new QHBoxLayout;
            pair->setSpacing(6);
            pair->addWidget(captioned.field);
            pair->addWidget(beside);
            pair->addStretch();
            grid->addLayout(pair, row, column + 1);
        } else {
            grid->addWidget(captioned.field, row, column + 1);
        }
        ++cell;
    };
    const auto entry = [&](const char* captionName, const QString& caption, const char* name) {
        return makeCaptionedEntry(QLatin1String(captionName), caption, QLatin1String(name));
    };
    // Fills a time entry with the time now, 24-hour, to the minute.
    const auto nowButton = [&](const char* name, QLineEdit* field, const QString& what) {
        QPushButton* button = makeButton(QLatin1String(name), tr("Now"));
        button->setAccessibleName(tr("Now, %1").arg(what));
        button->setToolTip(tr("Enter the time now"));
        // The field is both captured and the context object, so the connection ends when the field
        // is destroyed.
        connect(button, &QPushButton::clicked, field, [field] {
            field->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
        });
        return button;
    };

    const Captioned sprayer = entry("sprayerCaption", tr("Sprayer"), "sprayerEntry");
    const Captioned inspection =
        entry("inspectionDateCaption", tr("Last sprayer inspection"), "inspectionDateEntry");
    const Captioned site = entry("siteCaption", tr("Crop or site"), "siteEntry");
    const Captioned registration =
        entry("registrationCaption", tr("Product registration no."), "registrationEntry");
    const Captioned start = entry("startTimeCaption", tr("Start time"), "startTimeEntry");
    const Captioned finish = entry("finishTimeCaption", tr("Finish time"), "finishTimeEntry");
    const Captioned windSpeed =
        entry("windSpeedCaption", tr("Wind speed (km/h)"), "windSpeedEntry");
    const Captioned temperature =
        entry("temperatureCaption", tr("Air temperature (°C)"), "temperatureEntry");
    const Captioned humidity =
        entry("humidityCaption", tr("Relative humidity (%)"), "humidityEntry");
    const Captioned deltaT = makeCaptionedResult(
        QStringLiteral("deltaTCaption"), tr("Delta T (°C)"), QStringLiteral("deltaTResult"));

    windDirectionBox_ = new QComboBox(this);
    windDirectionBox_->setObjectName(QStringLiteral("windDirectionBox"));
    // The items follow kWindDirections one to one, so currentIndex maps back through
    // WindDirectionAt; an empty entry shows as a blank item.
    for (std::string_view direction : kWindDirections)
        windDirectionBox_->addItem(direction.empty() ? QString() : ui::fromCore("Wind", direction));
    // windFrom carries no line edit; the combo box is its field and is placed by hand below.
    const Captioned windFrom{makeLabel(QStringLiteral("windDirectionCaption"), tr("Wind from")),
                             nullptr};
    windFrom.caption->setBuddy(windDirectionBox_);
    windDirectionBox_->setAccessibleName(windFrom.caption->text());

    sprayerField_ = sprayer.field;
    inspectionDateField_ = inspection.field;
    siteField_ = site.field;
    registrationField_ = registration.field;
    startTimeField_ = start.field;
    finishTimeField_ = finish.field;
    windSpeedField_ = windSpeed.field;
    temperatureField_ = temperature.field;
    humidityField_ = humidity.field;
    deltaTField_ = deltaT.field;
    for (QLineEdit* time : {startTimeField_, finishTimeField_})
        FitWidthTo(time, QStringLiteral("00:00"));
    for (QLineEdit* number : {windSpeedField_, temperatureField_, humidityField_, deltaTField_})
        FitWidthTo(number, QStringLiteral("-00.0"));
    // Setting the maximum to the fitted minimum gives these fields a fixed width sized to their
    // sample text.
    for (QLineEdit* number : {windSpeedField_, temperatureField_, humidityField_, deltaTField_,
                              startTimeField_, finishTimeField_})
        number->setMaximumWidth(number->minimumWidth());
    QPushButton* startNow = nowButton("startTimeNow", startTimeField_, start.caption->text());
    QPushButton* finishNow = nowButton("finishTimeNow", finishTimeField_, finish.caption->text());

    place(sprayer);
    place(inspection);
    place(site);
    place(registration);
    place(start, startNow);
    place(finish, finishNow);
    place(windSpeed);
    // Uses the same cell arithmetic as place, here cell 7 after place has filled cells 0 to 6; the
    // combo box is left-aligned so it keeps its own width.
    grid->addWidget(windFrom.caption, cell / 3, (cell % 3) * 2);
    grid->addWidget(windDirectionBox_, cell / 3, (cell % 3) * 2 + 1, Qt::AlignLeft);
    ++cell;
    place(temperature);
    place(humidity);
    place(deltaT);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    verdict_ = makeLabel(QStringLiteral("conditionsVerdict"), QString());
    verdict_->setWordWrap(true);
    rememberLabels({verdict_});
    // After deltaT, cell is 11 and the last used row is 3; (11 + 2) / 3 = 4 puts the verdict on
    // the first free row, across all six columns.
    const int verdictRow = (cell + 2) / 3;
    grid->addWidget(verdict_, verdictRow, 0, 1, 6);

    // Each Now button follows its time field in the tab order, and delta T is left out of it.
    recordOrder_ = {
        sprayerField_,     inspectionDateField_, siteField_, registrationField_, startTimeField_,
        startNow,          finishTimeField_,     finishNow,  windSpeedField_,    windDirectionBox_,
        temperatureField_, humidityField_};

    // Only the inputs of DeltaT and CheckConditions are connected; the other record fields do not
    // change the verdict.
    for (QLineEdit* weather : {windSpeedField_, temperatureField_, humidityField_})
        connect(weather, &QLineEdit::textChanged, this, &InfoScreen::updateConditions);
    connect(windDirectionBox_, &QComboBox::currentIndexChanged, this,
            &InfoScreen::updateConditions);
    return group;
}

ApplicationTexts InfoScreen::applicationTexts() const {
    // The braced values are positional, so their order must match ApplicationTexts; the wind
    // direction is passed untranslated.
    return {text(sprayerField_),     text(inspectionDateField_),
            text(siteField_),        text(registrationField_),
            text(startTimeField_),   text(finishTimeField_),
            text(windSpeedField_),   WindDirectionAt(windDirectionBox_->currentIndex()),
            text(temperatureField_), text(humidityField_)};
}

void InfoScreen::updateConditions() {
    const ApplicationTexts texts = applicationTexts();
    const char separator = decimalSeparator();
    // DeltaT returns a variant. Only an optional reading that holds a value fills the field; any
    // other alternative, or an empty reading, clears it.
    const auto deltaT = DeltaT(texts.temperature, texts.humidity, separator);
    const auto* reading = std::get_if<std::optional<DeltaTReading>>(&deltaT);
    setText(deltaTField_, reading && *reading ? (*reading)->text : std::string());

    const ConditionsVerdict verdict = CheckConditions(texts, separator);
    showSourceText(verdict_, "Core", verdict.text);
    QPalette palette = verdict_->palette();
    // The other branch puts the screen's own text colour back, since the palette set here stays on
    // the label.
    palette.setColor(QPalette::WindowText, verdict.doNotSpray
                                               ? QColor(Qt::red)
                                               : this->palette().color(QPalette::WindowText));
    verdict_->setPalette(palette);
}

void InfoScreen::clearRecordGroup() {
    // Works on services_.record, not on the widgets.
    ClearInformation(services_.record);
    ClearApplicationRecord(services_.record);
}

void InfoScreen::storeRecordGroup(JobRecord& record) const {
    // Positional like applicationTexts; the notes are read as plain text.
    const InfoTexts texts{
        text(companyField_),       text(address1Field_), text(address2Field_),
        text(cityField_),          text(stateField_),    text(postalCodeField_),
        text(phoneField_),         text(dateField_),     text(applicatorField_),
        text(licenseNumberField_), text(productField_),  notesBox_->toPlainText().toStdString()};
    StoreInformation(record, InformationLines(texts));
    // Uses the same decimal separator as updateConditions, so numbers are stored as the verdict
    // read them.
    StoreApplicationRecord(record, applicationTexts(), decimalSeparator());
}

} // namespace zelk

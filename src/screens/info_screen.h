// The information screen: company and applicator details for the head of
// the report, and free notes for its end; below them the application record
// (sprayer, site, times, weather) with Delta T and a check of the weather,
// worked out as the operator types.
#pragma once

#include "core/application_record.h"
#include "kit/screen_window.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;

namespace zelk {

class InfoScreen : public ScreenWindow {
    Q_OBJECT

public:
    explicit InfoScreen(Services& services);

    void clearRecordGroup() override;
    void storeRecordGroup(JobRecord& record) const override;

private slots:
    // Delta T and the verdict for the weather as typed.
    void updateConditions();

private:
    QGroupBox* buildApplicationRecord();
    ApplicationTexts applicationTexts() const;

    QLineEdit* companyField_ = nullptr;
    QLineEdit* address1Field_ = nullptr;
    QLineEdit* address2Field_ = nullptr;
    QLineEdit* cityField_ = nullptr;
    QLineEdit* stateField_ = nullptr;
    QLineEdit* postalCodeField_ = nullptr;
    QLineEdit* phoneField_ = nullptr;
    QLineEdit* dateField_ = nullptr;
    QLineEdit* applicatorField_ = nullptr;
    QLineEdit* licenseNumberField_ = nullptr;
    QLineEdit* productField_ = nullptr;
    QPlainTextEdit* notesBox_ = nullptr; // notes

    QLineEdit* sprayerField_ = nullptr;        // sprayerEntry
    QLineEdit* inspectionDateField_ = nullptr; // inspectionDateEntry
    QLineEdit* siteField_ = nullptr;           // siteEntry
    QLineEdit* registrationField_ = nullptr;   // registrationEntry
    QLineEdit* startTimeField_ = nullptr;      // startTimeEntry, HH:MM
    QLineEdit* finishTimeField_ = nullptr;     // finishTimeEntry, HH:MM
    QLineEdit* windSpeedField_ = nullptr;      // windSpeedEntry, km/h
    QComboBox* windDirectionBox_ = nullptr;    // windDirectionBox
    QLineEdit* temperatureField_ = nullptr;    // temperatureEntry, °C
    QLineEdit* humidityField_ = nullptr;       // humidityEntry, %
    QLineEdit* deltaTField_ = nullptr;         // deltaTResult, °C
    QLabel* verdict_ = nullptr;                // conditionsVerdict
    // The focus order of the group, after the notes.
    std::vector<QWidget*> recordOrder_;
};

} // namespace zelk

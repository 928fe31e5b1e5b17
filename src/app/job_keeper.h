// The job and its file: New, Open, Save and Save As of the main menu's Job
// menu, whether the job has changes since it was last started, opened or
// saved, and the question before they would be lost. The job itself (the
// record and what every closed screen showed) belongs to the program; the
// screens that exist show the rest of it.
#pragma once

#include "core/job.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace zelk {

class Platform;
class ScreenRegistry;

class JobKeeper : public QObject {
    Q_OBJECT

public:
    // showScreen opens a screen by its object name, as the main menu would.
    JobKeeper(Job& job, ScreenRegistry& screens, Platform& platform,
              std::function<void(const std::string&)> showScreen);

    // The window the job's dialogs belong to.
    void setWindow(QWidget* window) { window_ = window; }

    // The whole job as Save writes it: the record as if every screen that
    // exists had just closed, each screen's texts, and which are open.
    Job currentJob() const;

    // The job file's full path; empty while the job has none.
    const QString& path() const { return path_; }
    bool isModified() const { return modified_; }

    // A job file opened without asking (the command line): false, with the
    // message shown, when it cannot be opened; the job is then untouched.
    bool openFile(const QString& path);

    // Every change a screen shows from now on marks the job changed.
    void watch(QWidget& screen);

public slots:
    void newJob();
    void openJob();
    bool saveJob();
    bool saveJobAs();

signals:
    // The file or the modified flag changed: the title shows both.
    void stateChanged();

protected:
    // The question when the last window closes on a job with unsaved changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the command may go on: nothing to lose, saved, or not wanted.
    bool maybeSave();
    bool saveTo(const QString& path);
    // Every screen closes without storing; the job given takes the place of
    // the current one, and the screens it had open open again.
    void replaceJob(Job job, const QString& path);
    void setModified(bool modified);

    Job& job_;
    ScreenRegistry& screens_;
    Platform& platform_;
    std::function<void(const std::string&)> showScreen_;
    // The main menu, which may close before the program ends.
    QPointer<QWidget> window_;
    QString path_;
    bool modified_ = false;
    // While a job is being replaced, the screens' changes are not the user's.
    bool replacing_ = false;
};

} // namespace zelk

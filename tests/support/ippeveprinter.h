#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace lf::test {

// CUPS's own reference printer (ippeveprinter) run as a photo printer -
// borderless sheets, a roll of 3-24 by 5-120 inches, 300/600/1200 dpi - on a
// free loopback port with its own spool folder, and added to the private
// CUPS server of the test run (CUPS_SERVER) as a driverless queue, as
// `lpadmin -m everywhere` makes one. It keeps every document it is sent,
// as the PDF the queue passed on. Removed again when destroyed.
class IppEvePrinter
{
public:
    // How the printer is made: how long it takes over each job (0: at
    // once), its default resolution, and the margins it keeps on every
    // medium in hundredths of a millimetre (0: borderless everywhere).
    struct Model
    {
        int printSeconds = 0;
        int resolutionDpi = 600;
        int margin = 0;
    };

    // printSeconds: how long the printer takes over each job (0: at once).
    explicit IppEvePrinter(const QString &queue, int printSeconds = 0);
    IppEvePrinter(const QString &queue, const Model &model);
    ~IppEvePrinter();
    IppEvePrinter(const IppEvePrinter &) = delete;
    IppEvePrinter &operator=(const IppEvePrinter &) = delete;

    // Why there is no such queue here; empty when it is up.
    QString unavailableReason() const { return why; }
    QString queue() const { return name; }
    // The printer's own address, for another queue on it.
    QString deviceUri() const { return uri; }

    // The documents the printer has received so far, oldest first.
    QStringList documents() const;

    // Whether the printer is up, answering at its address.
    bool isRunning() const { return printer.state() == QProcess::Running; }
    // The printer switched off (terminated) or gone at once (killed), its
    // queue left as it is.
    void stop();
    void kill();
    // The printer back at the same address, with the documents it kept;
    // empty when it is, else why not.
    QString restart();

    // Runs a CUPS command (cupsreject, cupsdisable, lpadmin, ...) on the
    // private server; false when it failed.
    static bool cupsCommand(const QString &program, const QStringList &arguments);

private:
    QString start();
    QString startPrinter();

    QString name;
    int printSeconds = 0;
    Model model;
    int port = 0;
    int starts = 0; // times the printer was started
    QString busAddress;
    QString uri;
    QString why;
    QTemporaryDir dir;
    QProcess bus;
    QProcess printer;
    bool queueAdded = false;
};

} // namespace lf::test

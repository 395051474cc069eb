// lf-portrait-service: a small portrait service of our own for the tests,
// the benchmarks and the demo. It listens on 127.0.0.1 only, answers the
// login message for one account, lists the image files of a folder and
// serves them over HTTPS. Everything it does is driven by its command line;
// see usage() below.
#include "portraitservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lf-portrait-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Portrait service for tests and the demo (HTTPS on 127.0.0.1).\n"
        "File URLs: /files/<name> (Content-Length), /chunked/<name>, /close/<name> (no length,\n"
        "ended by closing), /slow/<name>, /slow-chunked/<name>, /drop/<name> (connection dropped mid-body),\n"
        "/cut/<name> (no length, an orderly close after a third of the body),\n"
        "/redirect-http/<name> (redirect to plain http), /status/<code>."));
    parser.addHelpOption();
    const QCommandLineOption port({QStringLiteral("port")}, QStringLiteral("Port (0: any free port)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption account({QStringLiteral("account")}, QStringLiteral("Account ID accepted."),
                                     QStringLiteral("id"));
    const QCommandLineOption password({QStringLiteral("password")}, QStringLiteral("Password accepted."),
                                      QStringLiteral("password"));
    const QCommandLineOption passwordFile({QStringLiteral("password-file")},
                                          QStringLiteral("Read the accepted password from this file."),
                                          QStringLiteral("file"));
    const QCommandLineOption folder({QStringLiteral("folder")}, QStringLiteral("Folder of the image files served."),
                                    QStringLiteral("dir"));
    const QCommandLineOption certDir({QStringLiteral("cert-dir")},
                                     QStringLiteral("Folder for the throwaway CA (ca.pem) and server key made at "
                                                    "start (default: a temporary folder)."),
                                     QStringLiteral("dir"));
    const QCommandLineOption cert({QStringLiteral("cert")}, QStringLiteral("Server certificate (PEM) to use."),
                                  QStringLiteral("file"));
    const QCommandLineOption key({QStringLiteral("key")}, QStringLiteral("Server private key (PEM) to use."),
                                 QStringLiteral("file"));
    const QCommandLineOption shape({QStringLiteral("shape")},
                                   QStringLiteral("Login answer: files (default), nofiles, refused, "
                                                  "unrecognised, fault:<N> (entry N is faulty)."),
                                   QStringLiteral("shape"), QStringLiteral("files"));
    const QCommandLineOption answerFile({QStringLiteral("answer-file")},
                                        QStringLiteral("Answer every login with this file's bytes; "
                                                       "{origin} becomes https://127.0.0.1:<port>."),
                                        QStringLiteral("file"));
    const QCommandLineOption transfer({QStringLiteral("transfer")},
                                      QStringLiteral("URL kind used in the file list: files (default), chunked, "
                                                     "close, slow, slow-chunked, drop, cut, redirect-http."),
                                      QStringLiteral("kind"), QStringLiteral("files"));
    parser.addOptions({port, account, password, passwordFile, folder, certDir, cert, key, shape, answerFile,
                       transfer});
    parser.process(app);

    ServiceOptions options;
    options.port = quint16(parser.value(port).toUInt());
    options.account = parser.value(account);
    options.password = parser.value(password);
    if (parser.isSet(passwordFile)) {
        QFile file(parser.value(passwordFile));
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << file.fileName() << "\n";
            return 2;
        }
        options.password = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\n'));
    }
    options.folder = parser.value(folder);
    options.certDir = parser.value(certDir);
    options.certFile = parser.value(cert);
    options.keyFile = parser.value(key);
    options.shape = parser.value(shape);
    options.answerFile = parser.value(answerFile);
    options.transfer = parser.value(transfer);

    PortraitService service(options);
    QString error;
    if (!service.start(&error)) {
        QTextStream(stderr) << "lf-portrait-service: " << error << "\n";
        return 1;
    }
    return app.exec();
}

#pragma once

#include <QFile>
#include <QObject>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QSslSocket;
class QTimer;

struct ServiceOptions
{
    quint16 port = 0;
    QString account;
    QString password;
    QString folder;
    QString certDir;
    QString certFile;
    QString keyFile;
    QString shape;      // files, nofiles, refused, unrecognised, fault:<N>
    QString answerFile; // a fixed login answer instead of the shape
    QString transfer;   // URL kind used in the file list
};

class PortraitService : public QObject
{
    Q_OBJECT

public:
    explicit PortraitService(const ServiceOptions &options);

    // Makes or loads the certificate and starts listening; then prints
    // "listening <origin>" and "ca <path>" on standard output.
    bool start(QString *error);

    QString origin() const;
    QByteArray loginAnswer(const QByteArray &body) const;
    const ServiceOptions &options() const { return opts; }

private:
    bool makeCertificate(QString *error);
    QByteArray fileList() const;

    ServiceOptions opts;
    QSslServer server;
    std::unique_ptr<QTemporaryDir> tempCertDir;
    QString caPath;
};

// One client connection: reads one request, answers it, closes.
class ServiceConnection : public QObject
{
    Q_OBJECT

public:
    ServiceConnection(PortraitService *service, QSslSocket *socket);

private:
    enum class Body { Length, Chunked, Close, Slow, SlowChunked, Drop, Cut };

    void onReadyRead();
    void handle(const QByteArray &method, const QByteArray &path, const QByteArray &body);
    void respond(int status, const QByteArray &reason, const QByteArray &contentType, const QByteArray &body,
                 const QByteArray &extraHeaders = QByteArray());
    void sendFile(const QString &path, Body kind);
    void pump();
    void finish();

    PortraitService *service;
    QSslSocket *socket;
    QByteArray buffer;
    bool handled = false;
    QFile file;
    Body kind = Body::Length;
    qint64 sent = 0;
    qint64 limit = -1; // bytes of the body sent before dropping the connection
    bool sending = false;
    QTimer *slowTimer = nullptr;
};

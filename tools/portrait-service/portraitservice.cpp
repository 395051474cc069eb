#include "portraitservice.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

constexpr qsizetype maxHeaderBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 1024 * 1024;
constexpr qint64 sendChunk = 256 * 1024;
constexpr qint64 sendWindow = 2 * 1024 * 1024;
// The slow transfer: a small piece at a time, so a test can act mid-body.
constexpr qint64 slowChunk = 4 * 1024;
constexpr int slowIntervalMs = 25;

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool runOpenssl(const QStringList &arguments, QString *error)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

// The text between <TAG> and </TAG>, or a null array.
QByteArray elementText(const QByteArray &body, const QByteArray &tag)
{
    const QByteArray open = '<' + tag + '>';
    const QByteArray close = "</" + tag + '>';
    const qsizetype start = body.indexOf(open);
    if (start < 0)
        return QByteArray();
    const qsizetype end = body.indexOf(close, start + open.size());
    if (end < 0)
        return QByteArray();
    return body.mid(start + open.size(), end - start - open.size());
}

QByteArray dateText(const QDate &date)
{
    return QByteArray::number(date.month()) + '/' + QByteArray::number(date.day()) + '/'
        + QByteArray::number(date.year());
}

QByteArray contentType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return "image/tiff";
    return "application/octet-stream";
}

} // namespace

PortraitService::PortraitService(const ServiceOptions &options)
    : opts(options)
{
}

QString PortraitService::origin() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort());
}

bool PortraitService::makeCertificate(QString *error)
{
    QString dir = opts.certDir;
    if (dir.isEmpty()) {
        tempCertDir = std::make_unique<QTemporaryDir>();
        dir = tempCertDir->path();
    }
    QDir().mkpath(dir);
    const QDir d(dir);
    caPath = d.filePath(QStringLiteral("ca.pem"));
    opts.certFile = d.filePath(QStringLiteral("server.pem"));
    opts.keyFile = d.filePath(QStringLiteral("server.key"));
    const QString caKey = d.filePath(QStringLiteral("ca.key"));
    const QString csr = d.filePath(QStringLiteral("server.csr"));
    const QString ext = d.filePath(QStringLiteral("server.ext"));
    QFile extFile(ext);
    if (!extFile.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1").arg(ext);
        return false;
    }
    extFile.write("basicConstraints=critical,CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    extFile.close();
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    return runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                          + QStringList{QStringLiteral("-keyout"), caKey, QStringLiteral("-out"), caPath,
                                        QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=Lumenfold throwaway test CA"), QStringLiteral("-addext"),
                                        QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                        QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                      error)
        && runOpenssl(QStringList{QStringLiteral("req")} + ecKey
                          + QStringList{QStringLiteral("-keyout"), opts.keyFile, QStringLiteral("-out"), csr,
                                        QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                      error)
        && runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                       QStringLiteral("-CA"), caPath, QStringLiteral("-CAkey"), caKey,
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), opts.certFile,
                       QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-extfile"), ext},
                      error);
}

bool PortraitService::start(QString *error)
{
    if (opts.certFile.isEmpty() || opts.keyFile.isEmpty()) {
        if (!makeCertificate(error))
            return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(opts.certFile);
    QFile keyFile(opts.keyFile);
    if (chain.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the certificate %1 or key %2").arg(opts.certFile, opts.keyFile);
        return false;
    }
    const QByteArray keyPem = keyFile.readAll();
    QSslKey key(keyPem, QSsl::Ec);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Rsa);
    if (key.isNull()) {
        *error = QStringLiteral("cannot load the private key %1").arg(opts.keyFile);
        return false;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(config);

    connect(&server, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (server.hasPendingConnections()) {
            if (auto *socket = qobject_cast<QSslSocket *>(server.nextPendingConnection()))
                new ServiceConnection(this, socket);
        }
    });
    connect(&server, &QSslServer::errorOccurred, this, [](QSslSocket *, QAbstractSocket::SocketError) {
        say("tls-failed");
    });
    if (!server.listen(QHostAddress::LocalHost, opts.port)) {
        *error = server.errorString();
        return false;
    }
    say("listening " + origin().toUtf8());
    if (!caPath.isEmpty())
        say("ca " + caPath.toUtf8());
    return true;
}

QByteArray PortraitService::fileList() const
{
    int faultAt = -1;
    if (opts.shape.startsWith(QLatin1String("fault:")))
        faultAt = opts.shape.mid(6).toInt();

    const QFileInfoList files = QDir(opts.folder).entryInfoList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.tif"),
         QStringLiteral("*.tiff"), QStringLiteral("*.bmp"), QStringLiteral("*.webp"), QStringLiteral("*.bin")},
        QDir::Files, QDir::Name);
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LFXML><FILELISTRESPONSE>\n";
    const QByteArray urlBase = origin().toUtf8() + '/' + opts.transfer.toUtf8() + '/';
    int number = 0;
    for (const QFileInfo &info : files) {
        ++number;
        QDate uploaded = info.lastModified().date();
        if (uploaded.year() < 2001 || uploaded.year() > 2049)
            uploaded = QDate(2026, 1, 15);
        const QByteArray size = number == faultAt
            ? QByteArray("unknown")
            : QByteArray::number(double(info.size()) / (1024.0 * 1024.0), 'f', 2);
        list += "<FILE><ORDERID>5150</ORDERID><SUBJECTNAME><![CDATA[" + info.completeBaseName().toUtf8()
            + "]]></SUBJECTNAME><IMAGEURL>" + urlBase + QUrl::toPercentEncoding(info.fileName())
            + "</IMAGEURL><FILESIZE>" + size + "</FILESIZE><FILEID>" + QByteArray::number(100 + number)
            + "</FILEID><DATEUPLOADED>" + dateText(uploaded) + "</DATEUPLOADED><DATEEXPIRES>"
            + dateText(uploaded.addDays(60)) + "</DATEEXPIRES><DATEDOWNLOADED/></FILE>\n";
    }
    list += "</FILELISTRESPONSE></LFXML>\n";
    return list;
}

QByteArray PortraitService::loginAnswer(const QByteArray &body) const
{
    if (!opts.answerFile.isEmpty()) {
        QFile file(opts.answerFile);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll().replace("{origin}", origin().toUtf8());
    }
    const QByteArray refused = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LFXML><ERROR msg=\"Login Incorrect\"/></LFXML>\n";
    const bool accepted = body.startsWith("xml=")
        && QString::fromUtf8(elementText(body, "ACCOUNTID")) == opts.account
        && QString::fromUtf8(elementText(body, "PASSWORD")) == opts.password;
    say(accepted ? "login accepted" : "login refused");
    if (!accepted || opts.shape == QLatin1String("refused"))
        return refused;
    if (opts.shape == QLatin1String("nofiles"))
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LFXML><FILELISTRESPONSE/></LFXML>\n";
    if (opts.shape == QLatin1String("unrecognised"))
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LFXML><MAINTENANCE/></LFXML>\n";
    return fileList();
}

ServiceConnection::ServiceConnection(PortraitService *service, QSslSocket *socket)
    : QObject(socket)
    , service(service)
    , socket(socket)
{
    connect(socket, &QIODevice::readyRead, this, &ServiceConnection::onReadyRead);
    // Both counts matter for the send window: plain bytes not yet encrypted
    // and encrypted bytes not yet on the wire.
    connect(socket, &QIODevice::bytesWritten, this, &ServiceConnection::pump);
    connect(socket, &QSslSocket::encryptedBytesWritten, this, &ServiceConnection::pump);
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &ServiceConnection::onReadyRead);
}

void ServiceConnection::onReadyRead()
{
    if (handled) {
        socket->readAll();
        return;
    }
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > maxHeaderBytes)
            socket->abort();
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    qint64 length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    if (length < 0 || length > maxBodyBytes || requestLine.size() < 2) {
        socket->abort();
        return;
    }
    if (buffer.size() - headerEnd - 4 < length)
        return;
    handled = true;
    handle(requestLine.at(0), requestLine.at(1), buffer.mid(headerEnd + 4, length));
}

void ServiceConnection::handle(const QByteArray &method, const QByteArray &path, const QByteArray &body)
{
    say("request " + method + ' ' + path);
    if (path == "/lf_printer/lf_printer.php") {
        if (method != "POST") {
            respond(405, "Method Not Allowed", "text/plain", "POST only\n");
            return;
        }
        respond(200, "OK", "text/xml; charset=utf-8", service->loginAnswer(body));
        return;
    }
    if (method != "GET") {
        respond(405, "Method Not Allowed", "text/plain", "GET only\n");
        return;
    }
    const QList<QByteArray> parts = path.split('/');
    if (parts.size() != 3 || !parts.at(0).isEmpty()) {
        respond(404, "Not Found", "text/plain", "not found\n");
        return;
    }
    const QByteArray route = parts.at(1);
    if (route == "status") {
        const int status = parts.at(2).toInt();
        respond(status >= 200 && status <= 599 ? status : 500, "Status", "text/plain", "status\n");
        return;
    }
    const QString name = QUrl::fromPercentEncoding(parts.at(2));
    if (route == "redirect-http") {
        respond(302, "Found", "text/plain", "moved\n",
                "Location: http://127.0.0.1:" + QByteArray::number(socket->localPort()) + "/files/" + parts.at(2)
                    + "\r\n");
        return;
    }
    // Only plain names of files directly inside the served folder.
    const QString filePath = QDir(service->options().folder).filePath(name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.startsWith(QLatin1Char('.')) || !QFileInfo(filePath).isFile()) {
        respond(404, "Not Found", "text/plain", "not found\n");
        return;
    }
    if (route == "files")
        sendFile(filePath, Body::Length);
    else if (route == "chunked")
        sendFile(filePath, Body::Chunked);
    else if (route == "close")
        sendFile(filePath, Body::Close);
    else if (route == "slow")
        sendFile(filePath, Body::Slow);
    else if (route == "slow-chunked")
        sendFile(filePath, Body::SlowChunked);
    else if (route == "drop")
        sendFile(filePath, Body::Drop);
    else if (route == "cut")
        sendFile(filePath, Body::Cut);
    else
        respond(404, "Not Found", "text/plain", "not found\n");
}

void ServiceConnection::respond(int status, const QByteArray &reason, const QByteArray &type, const QByteArray &body,
                                const QByteArray &extraHeaders)
{
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type
                  + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders
                  + "Connection: close\r\n\r\n" + body);
    finish();
}

void ServiceConnection::sendFile(const QString &path, Body body)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        respond(500, "Internal Server Error", "text/plain", "cannot read\n");
        return;
    }
    kind = body;
    QByteArray header = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType(path) + "\r\n";
    if (kind == Body::Chunked || kind == Body::SlowChunked)
        header += "Transfer-Encoding: chunked\r\n";
    else if (kind != Body::Close && kind != Body::Cut)
        header += "Content-Length: " + QByteArray::number(file.size()) + "\r\n";
    header += "Connection: close\r\n\r\n";
    socket->write(header);
    if (kind == Body::Drop)
        limit = file.size() / 2;
    if (kind == Body::Cut)
        limit = file.size() / 3;
    sending = true;
    if (kind == Body::Slow || kind == Body::SlowChunked) {
        slowTimer = new QTimer(this);
        connect(slowTimer, &QTimer::timeout, this, [this] {
            const bool chunked = kind == Body::SlowChunked;
            const QByteArray piece = file.read(slowChunk);
            if (piece.isEmpty()) {
                if (chunked)
                    socket->write("0\r\n\r\n");
                slowTimer->stop();
                sending = false;
                finish();
                return;
            }
            if (chunked)
                socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            else
                socket->write(piece);
        });
        slowTimer->start(slowIntervalMs);
        return;
    }
    pump();
}

void ServiceConnection::pump()
{
    if (!sending || kind == Body::Slow || kind == Body::SlowChunked)
        return;
    while (socket->bytesToWrite() + socket->encryptedBytesToWrite() < sendWindow) {
        if (kind == Body::Cut && sent >= limit) {
            // A third of the body, then an orderly close: without a length
            // the client cannot tell this from the end of the file.
            sending = false;
            finish();
            return;
        }
        if (limit >= 0 && sent >= limit) {
            // Half the body is out: once it has left, cut the connection
            // without a clean end (outside the socket's own signal).
            sending = false;
            auto *poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [this, poll] {
                if (socket->bytesToWrite() + socket->encryptedBytesToWrite() > 0)
                    return;
                poll->stop();
                socket->abort();
            });
            poll->start(10);
            return;
        }
        qint64 want = sendChunk;
        if (limit >= 0)
            want = qMin(want, limit - sent);
        const QByteArray chunk = file.read(want);
        if (chunk.isEmpty()) {
            if (kind == Body::Chunked)
                socket->write("0\r\n\r\n");
            sending = false;
            finish();
            return;
        }
        if (kind == Body::Chunked)
            socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
        else
            socket->write(chunk);
        sent += chunk.size();
    }
}

void ServiceConnection::finish()
{
    socket->disconnectFromHost();
}

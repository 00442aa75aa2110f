#pragma once
// Throw-away certificates for tests: a CA, A1 certificates (PKCS#12 with the ICP-Brasil CNPJ in the
// subject alternative name) and TLS server certificates, all made in memory with OpenSSL. Nothing is
// committed; tests write what they need into their own QTemporaryDir.
//
//   auto ca  = testpki::MakeCa();
//   auto a1  = testpki::MakeA1(ca, "11222333000181", "EMPRESA TESTE LTDA", from, to, "1234");
//   auto srv = testpki::MakeServerCert(ca, "127.0.0.1");
//   QString caFile = ca.WritePem(dir.path());          // <dir>/ca.pem
//   QString pfx    = a1.WritePfx(dir.path());          // <dir>/a1.pfx
//   srv.WritePem(dir.path());                          // <dir>/server.crt, <dir>/server.key
//
// Part of the test support library that every test program links.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace testpki {

struct Ca {
    QString name;
    QByteArray certPem;
    QByteArray keyPem;   // unencrypted, test only
    // Writes certPem to folder/fileName and returns the full path.
    QString WritePem(const QString& folder, const QString& fileName = QStringLiteral("ca.pem")) const;
};

struct A1 {
    QByteArray pfx;      // PKCS#12 (AES-256, PBKDF2) protected by the given password
    QByteArray certPem;
    QByteArray keyPem;   // unencrypted, test only
    QString serialHex;   // serial number, upper-case hexadecimal
    QString WritePfx(const QString& folder, const QString& fileName = QStringLiteral("a1.pfx")) const;
};

struct ServerCert {
    QByteArray certPem;
    QByteArray keyPem;
    // Writes folder/<base>.crt and folder/<base>.key; returns the folder with a trailing "/".
    QString WritePem(const QString& folder, const QString& base = QStringLiteral("server")) const;
    QString CertPath(const QString& folder, const QString& base = QStringLiteral("server")) const;
    QString KeyPath(const QString& folder, const QString& base = QStringLiteral("server")) const;
};

// A self-signed CA (RSA 2048, ten years).
Ca MakeCa(const QString& name = QStringLiteral("Ordavo Teste AC"));

// A1 certificate signed by the CA: subject CN "<name>:<cnpj>", O "ICP-Brasil", C "BR"; the CNPJ also
// in the subjectAltName otherName 2.16.76.1.3.3 (omitted when withOtherName is false); client
// authentication and digital signature usages. An empty cnpj gives CN "<name>" only.
A1 MakeA1(const Ca& ca, const QString& cnpj, const QString& name, const QDateTime& validFrom,
          const QDateTime& validTo, const QString& password, bool withOtherName = true);

// Same with one year of validity starting yesterday.
A1 MakeA1(const Ca& ca, const QString& cnpj, const QString& name, const QString& password);

// TLS server certificate for the host (an IP address or a DNS name in the subjectAltName).
ServerCert MakeServerCert(const Ca& ca, const QString& host = QStringLiteral("127.0.0.1"));

// Writes bytes to a file, creating the folder; returns the path.
QString WriteFile(const QString& path, const QByteArray& bytes);

} // namespace testpki

#include "business/screens/dialogs/formSobre.h"

#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libDBScript.h"
#include "core/libInternet.h"
#include "core/libfiles.h"
#include "core/libsofthouse.h"
#include "core/libsystem.h"
#include "core/libtext.h"
#include "core/uniDataSistema.h"
#include "platform/base/traced.h"
#include "ui/libInterface.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <array>
#include <QLabel>
#include <QSysInfo>
#include <QThread>
#include <cmath>
#include <future>
#include <openssl/crypto.h>
#include <openssl/opensslv.h>

namespace ordavo {

namespace {

const QString kLinha = QString(28, u'=');
const QString kCRLF = QStringLiteral("\r\n");

// The database engine's version as the server tells it.
QString EngineVersion()
{
    const QString v = DBGetValueString(
        DBMainManager(), QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"));
    return v.isEmpty() ? QString() : QStringLiteral("Firebird ") + v;
}

} // namespace

void TFormSobre::Execute()
{
    platform::traced([&] { ExecuteForm(QStringLiteral("Sobre o Software"), 800, true, false); });
}

QLabel* TFormSobre::AddLabel(const QString& text, int height)
{
    ++FCount;
    const QString name = QStringLiteral("lb") + QString::number(FCount).rightJustified(3, u'0');
    auto* label = qobject_cast<QLabel*>(FormAddControl(name, text, QStringLiteral("TLabel"), QString(), 0));
    if (!label) return nullptr;
    label->setText(text);
    label->setFixedHeight(height);
    return label;
}

void TFormSobre::AddTitle(const QString& title)
{
    if (QLabel* l = AddLabel(title, 40)) l->setAlignment(Qt::AlignCenter);
    Texto += kLinha + kCRLF + title + kCRLF + kLinha + kCRLF;
}

void TFormSobre::AddLine(const QString& line, int height)
{
    if (QLabel* l = AddLabel(line, height)) {
        SetControlTag(l, 0);
        l->setContentsMargins(25, 0, 0, 0);
        l->setWordWrap(height > 22);
    }
    Texto += line + kCRLF;
}

void TFormSobre::AddNote(const QString& note)
{
    if (QLabel* l = AddLabel(note, 20)) {
        SetControlTag(l, tagTextRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

QString TFormSobre::LinhaInstalacao()
{
    if (data_servidor()) return QStringLiteral("Instalação: SERVIDOR");
    TOvAbstractManager* m = DBMainManager();
    QString host = m ? m->Host.trimmed() : QString();
    if (host.isEmpty()) host = QStringLiteral("127.0.0.1");
    const int port = m && m->Port > 0 ? m->Port : FirebirdDefaults().Port;
    const QString target = host + u':' + QString::number(port);
    // Four timed connects to the database's port, on a worker thread; the window keeps drawing.
    auto probes = std::async(std::launch::async, [target] {
        std::array<int, 4> times{};
        for (int& t : times) {
            t = InternetPing(target, 2000);
            if (t < 0) t = 2000;
        }
        return times;
    });
    QEventLoop loop;
    while (probes.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        loop.processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    const std::array<int, 4> p = probes.get();
    const int media = static_cast<int>(std::lround((p[0] + p[1] + p[2] + p[3]) * 0.25));
    return QStringLiteral("Instalação: CLIENTE - ping: %1ms / %2ms / %3ms / %4ms / méd.: %5ms")
        .arg(p[0])
        .arg(p[1])
        .arg(p[2])
        .arg(p[3])
        .arg(media);
}

void TFormSobre::CreateControls()
{
    platform::traced([&] {
        Texto.clear();
        AddTitle(QStringLiteral("Software / Fornecedor"));
        AddLine(QStringLiteral("Software: ") + soft_getsoftware() + QStringLiteral(" - ") + SisVersaoStr() +
                QStringLiteral(" - Ano ") + QString::number(SisVersaoNum(1)) + QStringLiteral(" / Atualização ") +
                QString::number(SisVersaoNum(2)) + QStringLiteral(" / Alterações: ") + QString::number(SisVersaoNum(3)));
        AddLine(QStringLiteral("Fornecedor: ") + soft_getempresa() + QStringLiteral(" / Telefone: ") + soft_gettelefone());
        AddLine(QStringLiteral("Instalado em: ") + FileDirUpExe(1));

        AddTitle(QStringLiteral("Sistema"));
        AddLine(QStringLiteral("Sistema Operacional: ") + QSysInfo::prettyProductName());
        AddLine(QStringLiteral("IP do Computador: ") + sys_netip());
        AddLine(LinhaInstalacao());
        AddLine(QStringLiteral("ID do sistema: ") +
                DBGetValueString(DBMainManager(), QStringLiteral("SELECT SIS_UUID FROM SISTEMA")));
        AddLine(QStringLiteral("OpenSSL: ") + QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)) + QStringLiteral(" (") +
                QString::number(OpenSSL_version_num()) + u')');
        AddLine(QStringLiteral("OpenSSL Util File: libssl.so.") + QString::number(OPENSSL_VERSION_MAJOR));
        AddLine(QStringLiteral("OpenSSL Lib File: libcrypto.so.") + QString::number(OPENSSL_VERSION_MAJOR));
        const QString engine = EngineVersion();
        AddLine(QStringLiteral("Firebird: ") + engine);
        const TSysHardware hw = sys_gethardware();
        AddLine(QStringLiteral("Processador: ") + hw.ProcessorName + QStringLiteral(" / Placa Mãe: ") + hw.BoardProduct);
        if (!hw.VideoAdapter.trimmed().isEmpty()) AddLine(QStringLiteral("Placa de Vídeo: ") + hw.VideoAdapter);
        AddLine(QStringLiteral("Memória Instalada: ") + hw.InstalledMemory + QStringLiteral(" / Memória Disponível: ") +
                hw.UsableMemory);

        AddTitle(QStringLiteral("Empresa / Usuário"));
        TCaseEmpresa& empresa = CaseEmpresa();
        empresa.OpenLogged();
        const bool aberta = empresa.DataObject() && empresa.DataObject()->Active();
        auto campo = [&](const char* field) { return aberta ? empresa.GetValueStr(QString::fromLatin1(field)) : QString(); };
        AddLine(QStringLiteral("Fantasia: ") + campo("EMP_FANTASIA"));
        AddLine(QStringLiteral("Razão Social: ") + campo("EMP_RAZAO"));
        AddLine(QStringLiteral("CNPJ: ") + campo("EMP_DOCCNPJ"));
        AddLine(QStringLiteral("Endereço: ") + TextEndereco(campo("EMP_ENDLOG"), campo("EMP_ENDNUM"), campo("EMP_ENDCOM"),
                                                           campo("EMP_ENDBAI"), campo("EMP_ENDMUN"), campo("EMP_ENDUF"),
                                                           campo("EMP_ENDCEP")));
        AddLine(QStringLiteral("Usuário Logado: ") + CaseUsuario().LoggedUserName);

        AddTitle(QStringLiteral("Ferramentas / Bibliotecas Utilizadas"));
        AddLine(QStringLiteral("Banco de Dados: ") + engine);
        AddLine(QStringLiteral("CPU Alvo: ") + QSysInfo::buildCpuArchitecture() + QStringLiteral(" / Sistema Operacional: ") +
                QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion());
        AddLine(QStringLiteral("Bibliotecas: Qt ") + QString::fromLatin1(qVersion()) +
                    QStringLiteral(", Firebird client, OpenSSL, libxml2, xmlsec1, libcurl, cpp-httplib, nlohmann/json, "
                                   "libzip, zlib, libqrencode, libzint, libxlsxwriter, MariaDB Connector/C"),
                50);
        AddNote(QStringLiteral("As informações foram copiadas para a àrea de transferência."));
        sys_copytoclipboard(Texto);
    });
}

} // namespace ordavo

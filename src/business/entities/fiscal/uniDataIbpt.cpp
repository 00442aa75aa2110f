#include "business/entities/fiscal/uniDataIbpt.h"

#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libfiles.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace ordavo {

using platform::traced;

namespace {

// The published table has some tens of thousands of lines of a few hundred bytes.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
constexpr qsizetype kMaxLineSize = 4096;

double Number(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

QString Text(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes); // the published file is in the Windows code page
}

} // namespace

bool IbptFileLookup(const QString& file, const QString& codigo, const QString& ex, const QString& tipo,
                    TIbptLinha& linha)
{
    QFile f(file);
    if (!f.exists() || QFileInfo(file).size() > kMaxFileSize || !f.open(QIODevice::ReadOnly)) return false;
    TIbptLinha primeira;
    bool temPrimeira = false;
    bool cabecalho = true;
    while (!f.atEnd()) {
        const QByteArray raw = f.readLine(kMaxLineSize);
        if (!raw.endsWith('\n') && !f.atEnd()) {
            // a line longer than any of the table's: skipped whole, never read as pieces
            while (!f.atEnd() && !f.readLine(kMaxLineSize).endsWith('\n')) {
            }
            cabecalho = false;
            continue;
        }
        if (cabecalho) {
            cabecalho = false;
            continue;
        }
        const QStringList c = Text(raw).trimmed().split(QLatin1Char(';'));
        if (c.size() < 13) continue;
        auto fill = [&c](TIbptLinha& l) {
            l.Codigo = c[0].trimmed();
            l.CodigoEx = c[1].trimmed();
            l.Tipo = c[2].trimmed();
            l.Descricao = c[3].trimmed();
            l.NacionalFederal = Number(c[4]);
            l.ImportadosFederal = Number(c[5]);
            l.Estadual = Number(c[6]);
            l.Municipal = Number(c[7]);
            l.Inicio = c[8].trimmed();
            l.Fim = c[9].trimmed();
            l.Chave = c[10].trimmed();
            l.Versao = c[11].trimmed();
            l.Fonte = c[12].trimmed();
        };
        if (!temPrimeira) {
            fill(primeira);
            temPrimeira = true;
        }
        if (c[0].trimmed() != codigo || c[1].trimmed() != ex.trimmed() || c[2].trimmed() != tipo) continue;
        fill(linha);
        // validity, key, version and source are the file's, from its first data line
        linha.Inicio = primeira.Inicio;
        linha.Fim = primeira.Fim;
        linha.Chave = primeira.Chave;
        linha.Versao = primeira.Versao;
        linha.Fonte = primeira.Fonte;
        return true;
    }
    return false;
}

TCaseIbpt::TCaseIbpt(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("ibpt.xml");
}

void TCaseIbpt::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    Silencioso = false;
}

void TCaseIbpt::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                            TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (code != TCaseEventCode::cevDatasetPost) return;
    if (phase == cepBefore) {
        if (GetValueStr(QStringLiteral("IBP_VERSAO")).trimmed().isEmpty()) LoadTabela();
    } else if (GetValueStr(QStringLiteral("IBP_VERSAO")).trimmed().isEmpty()) {
        // a row that could not be loaded does not stay
        Manager->ExecuteSQL(QStringLiteral("DELETE FROM IBPT WHERE IBP_UUID = ") +
                            DBQuotedStr(GetValueStr(QStringLiteral("IBP_UUID"))));
        if (DataObject() && DataObject()->ReadDataset()) DataObject()->Open();
    }
}

void TCaseIbpt::LoadTabela()
{
    const QString codigo = GetValueStr(QStringLiteral("IBP_CODIGO"));
    const QString ex = GetValueStr(QStringLiteral("IBP_CODIGOEX"));
    bool ok = false;
    traced([&] {
        const QString file = FileDirUpExe(1) + QStringLiteral("FISCAL/ibpt.csv");
        TIbptLinha l;
        if (!IbptFileLookup(file, codigo, ex, codigo.size() == 8 ? QStringLiteral("0") : QStringLiteral("1"), l))
            return;
        SetValueStr(QStringLiteral("IBP_DESCRICAO"), l.Descricao.left(200));
        SetValueFloat(QStringLiteral("IBP_ESTADUAL"), l.Estadual);
        SetValueFloat(QStringLiteral("IBP_IMPORTADOSFEDERAL"), l.ImportadosFederal);
        SetValueFloat(QStringLiteral("IBP_NACIONALFEDERAL"), l.NacionalFederal);
        SetValueFloat(QStringLiteral("IBP_MUNICIPAL"), l.Municipal);
        const QDate inicio = QDate::fromString(l.Inicio, QStringLiteral("dd/MM/yyyy"));
        const QDate fim = QDate::fromString(l.Fim, QStringLiteral("dd/MM/yyyy"));
        if (inicio.isValid()) SetValueDT(QStringLiteral("IBP_INICIO"), QDateTime(inicio, QTime(0, 0)));
        if (fim.isValid()) SetValueDT(QStringLiteral("IBP_FIM"), QDateTime(fim, QTime(0, 0)));
        SetValueStr(QStringLiteral("IBP_CHAVE"), l.Chave.left(20));
        SetValueStr(QStringLiteral("IBP_VERSAO"), l.Versao.left(20));
        SetValueStr(QStringLiteral("IBP_FONTE"), l.Fonte.left(100));
        ok = true;
    });
    if ((!ok || GetValueStr(QStringLiteral("IBP_VERSAO")).trimmed().isEmpty()) && !Silencioso)
        DialogError(QStringLiteral("O código NCM/NBS informado não é válido!\r\nNCM/NBS: ") + codigo +
                    QStringLiteral("\r\n EX da TIPI: ") + ex);
}

bool TCaseIbpt::FindOrCreateTabela(const QString& codigo, const QString& codigoEx, const QString& uf,
                                   bool silencioso)
{
    return traced(false, [&] {
        Start();
        if (codigo.trimmed().isEmpty()) return false;
        QString estado = uf.trimmed();
        if (estado.isEmpty()) {
            TCaseEmpresa& empresa = CaseEmpresa();
            empresa.Start();
            if (empresa.DataObject() && empresa.DataObject()->ReadDataset() &&
                empresa.DataObject()->ReadDataset()->Active() && !empresa.GetKeyValue().isEmpty())
                estado = empresa.GetValueStr(QStringLiteral("EMP_ENDUF")).trimmed();
        }
        if (estado.isEmpty()) return false;
        QString where = QStringLiteral("WHERE IBP_CODIGO = ") + DBQuotedStr(codigo) + QStringLiteral(" AND IBP_UF = ") +
                        DBQuotedStr(estado);
        if (!codigoEx.trimmed().isEmpty())
            where += QStringLiteral(" AND IBP_CODIGOEX = ") + DBQuotedStr(codigoEx);
        else
            where += QStringLiteral(" AND (IBP_CODIGOEX IS NULL OR IBP_CODIGOEX = ") + DBQuotedStr(codigoEx) +
                     QLatin1Char(')');
        OpenDataset(where);
        if (!GetKeyValue().isEmpty() && GetValueStr(QStringLiteral("IBP_CODIGO")) == codigo) return true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{Silencioso};
        Silencioso = silencioso;
        if (!DataObject()->Append()) return false;
        SetDefaultValues();
        SetValueStr(QStringLiteral("IBP_CODIGO"), codigo);
        SetValueStr(QStringLiteral("IBP_CODIGOEX"), codigoEx);
        SetValueStr(QStringLiteral("IBP_UF"), estado);
        DataObject()->Post(); // the post loads the row (and drops it when the load failed)
        OpenDataset(where);
        return !GetKeyValue().isEmpty() && GetValueStr(QStringLiteral("IBP_CODIGO")) == codigo;
    });
}

TCaseIbpt& CaseIbpt()
{
    static TCaseIbpt instance;
    return instance;
}

} // namespace ordavo

// The person functions that reach outside the record: the registry look-up of a CPF/CNPJ, the
// vCard export, the receipts and the owners' statements.
#include "business/entities/people/DODaConsultaCNPJ.h"
#include "business/entities/people/uniDataPessoa.h"
#include "business/reports/libReport.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libtext.h"
#include "doda/common/DODaValidador.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemDataset.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDialogs.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

namespace ordavo {

using platform::traced;
using platform::report::TReportBandKind;
using K = TOvReportControlType;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kNfe = QStringLiteral("Consulta via webservice da nf-e: ");

// A text value of a vCard 3.0 line: backslash, comma, semicolon and line breaks escaped, so that
// a value can never end the line or split a structured value.
QString VCardEscape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\')) out += QStringLiteral("\\\\");
        else if (c == QLatin1Char(',')) out += QStringLiteral("\\,");
        else if (c == QLatin1Char(';')) out += QStringLiteral("\\;");
        else if (c == QLatin1Char('\r')) {
            if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\n')) ++i;
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n')) out += QStringLiteral("\\n");
        else out += c;
    }
    return out;
}

bool IsIdentifier(const QString& name)
{
    static const QRegularExpression rx(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return rx.match(name).hasMatch();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Registry look-up

void TCasePessoa::WriteLookupValue(const QString& field, const QString& value, bool learn)
{
    SetValueStr(field, value);
    if (!learn) return;
    TCaseField* f = FieldByName(field);
    if (!f || f->LISTTABLENAME.isEmpty() || f->LISTFIELDVIEW.isEmpty()) return;
    // The names come from the screen definition; the value from outside is bound, never spliced.
    if (!IsIdentifier(f->LISTTABLENAME) || !IsIdentifier(f->LISTFIELDVIEW))
        throw platform::Exception(QStringLiteral("Lista inválida no campo ") + field);
    const QString sql = QStringLiteral("UPDATE OR INSERT INTO ") + f->LISTTABLENAME + QStringLiteral(" ( ") +
                        f->LISTFIELDVIEW + QStringLiteral(" ) VALUES ( :VALOR )");
    TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
    if (!db) throw platform::Exception(QStringLiteral("Sem conexão para gravar a lista do campo ") + field);
    auto query = db->CreateQuery(sql, false, false);
    query->ParamByName(QStringLiteral("VALOR")).SetAsString(value);
    query->ExecSQL();
    f->UpdateControlInput();
}

void TCasePessoa::CapturaCNPJSefaz(const QString& documento, const QString& uf)
{
    Q_UNUSED(uf); // asked by the NF-e registry source, which needs the company's certificate
    traced([&] {
        QString doc;
        if (!DialogInputString(QStringLiteral("Consultar Cadastro"), QStringLiteral("Informe o CPF/CNPJ"), documento,
                               doc))
            return;
        doc = TextKeepChars(doc, QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        if (doc.isEmpty()) return;
        const QString invalido = doda::ValidarCNPJouCPF(doc);
        if (!invalido.isEmpty()) {
            DialogError(QStringLiteral("O CPF/CNPJ ") + doc + QStringLiteral(" é inválido!") + kCRLF +
                        QStringLiteral("Retorno da validação: ") + invalido);
            return;
        }
        QString log;
        // Source 1, the NF-e taxpayer registry, needs the company's certificate and the NF-e
        // services, which this installation does not offer yet.
        TConsulta a;
        log += kCRLF + kNfe + QStringLiteral("nenhum certificado configurado!");

        // Source 2, the public CNPJ services, one provider after the other.
        TConsulta b;
        TDODaConsultaCNPJ cnpj;
        QString erro;
        bool achou = cnpj.Consulta(doc, erro);
        if (!achou) {
            cnpj.Provedor = TDODaConsultaCNPJProvedor::cwsBrasilAPI;
            achou = cnpj.Consulta(doc, erro);
        }
        if (!achou) {
            log += kCRLF + QStringLiteral("Consulta via serviços de terceiros: a consulta falhou ou não retornou dados!");
        } else {
            b.RazaoSocial = cnpj.RazaoSocial;
            b.Fantasia = cnpj.Fantasia;
            b.Documento = doc;
            b.Logradouro = cnpj.Logradouro;
            b.Numero = cnpj.Numero;
            b.Complemento = cnpj.Complemento;
            b.Bairro = cnpj.Bairro;
            b.Cidade = cnpj.Cidade;
            b.UF = cnpj.UF;
            b.CEP = cnpj.CEP.isEmpty() ? QString() : TextPad(cnpj.CEP, 8, TextPadLeft, QStringLiteral("0"));
            b.Telefone = TextKeepChars(cnpj.Telefone, QStringLiteral("0123456789"));
            b.Email = cnpj.EMail;
        }

        auto pick = [](const QString& x, const QString& y) { return x.isEmpty() ? y : x; };
        TConsulta m;
        m.RazaoSocial = pick(a.RazaoSocial, b.RazaoSocial);
        m.Fantasia = pick(a.Fantasia, b.Fantasia);
        m.Logradouro = pick(a.Logradouro, b.Logradouro);
        m.Numero = pick(a.Numero, b.Numero);
        m.Complemento = pick(a.Complemento, b.Complemento);
        m.Bairro = pick(a.Bairro, b.Bairro);
        m.Cidade = pick(a.Cidade, b.Cidade);
        m.UF = pick(a.UF, b.UF);
        m.CEP = pick(a.CEP, b.CEP);
        m.Telefone = pick(a.Telefone, b.Telefone);
        m.Documento = pick(a.Documento, b.Documento);
        m.IE = pick(a.IE, b.IE);
        m.Email = pick(a.Email, b.Email);
        if (m.Vazia()) {
            DialogError(log);
            return;
        }

        QString resumo;
        auto line = [&resumo](const QString& label, const QString& value) {
            if (!value.isEmpty()) resumo += label + value + kCRLF;
        };
        line(QStringLiteral("NOME/RAZÃO: "), m.RazaoSocial);
        line(QStringLiteral("FANTASIA: "), m.Fantasia);
        line(QStringLiteral("CPF/CNPJ: "), m.Documento);
        line(QStringLiteral("INSCRIÇÃO ESTADUAL: "), m.IE);
        resumo += QStringLiteral("ENDEREÇO: ") +
                  TextEndereco(m.Logradouro, m.Numero, m.Complemento, m.Bairro, m.Cidade, m.UF, m.CEP) + kCRLF;
        line(QStringLiteral("TELEFONE: "), m.Telefone);
        if (!m.Email.isEmpty()) resumo += QStringLiteral("E-MAIL: ") + m.Email;
        if (!DialogQuestion(QStringLiteral("A consulta obteve dados do cpf/cnpj, deseja atualizar o cadastro com os "
                                           "dados abaixo?") +
                            kCRLF + resumo))
            return;

        auto write = [this](const QString& field, const QString& value, bool learn = false) {
            if (!value.trimmed().isEmpty()) WriteLookupValue(field, value, learn);
        };
        write(QStringLiteral("PES_RAZAO"), m.RazaoSocial);
        write(QStringLiteral("PES_NOME"), m.Fantasia);
        write(QStringLiteral("PES_DOCCPF"), m.Documento);
        write(QStringLiteral("PES_DOCIE"), m.IE.trimmed());
        write(QStringLiteral("PES_ENDLOG"), m.Logradouro);
        write(QStringLiteral("PES_ENDNUM"), m.Numero);
        write(QStringLiteral("PES_ENDCOM"), m.Complemento);
        write(QStringLiteral("PES_ENDBAI"), m.Bairro, true);
        write(QStringLiteral("PES_ENDMUN"), m.Cidade, true);
        write(QStringLiteral("PES_ENDUF"), m.UF, true);
        write(QStringLiteral("PES_ENDCEP"), m.CEP);
        write(QStringLiteral("PES_ENDFONE1"), m.Telefone.left(16));
        write(QStringLiteral("PES_EMAIL"), m.Email);

        UpdateCodigoCidade();
        const bool semIE = GetValueStr(QStringLiteral("PES_DOCIE")).isEmpty();
        SetValueStr(QStringLiteral("PES_CONTRIBUINTE"),
                    semIE ? QStringLiteral("inNaoContribuinte") : QStringLiteral("inContribuinte"));
        SetValueStr(QStringLiteral("PES_CONSUMIDOR"), semIE ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

// ---------------------------------------------------------------------------------------------
// vCard

void TCasePessoa::GeravCard()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Pesquise e selecione um cliente ou fornecedor antes!"));
            return;
        }
        QString arquivo;
        DialogSave(QStringLiteral("Arquivo vCard (*.vcf)|*.vcf"), QStringLiteral("*.vcf"), QString(), QString(),
                   arquivo);
        if (arquivo.isEmpty()) return;
        QStringList lines;
        platform::data::TDataSet* rows = DataObject()->ReadDataset();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            auto v = [this](const char* name) { return VCardEscape(GetValueStr(QString::fromLatin1(name))); };
            auto shown = [this](const char* name) { return VCardEscape(GetValueDisplay(QString::fromLatin1(name))); };
            const QString nome = GetValueStr(QStringLiteral("PES_NOME"));
            const qsizetype blank = nome.indexOf(QLatin1Char(' '));
            const QString dado = (blank < 0 ? nome : nome.left(blank)).trimmed();
            const QString familia = blank < 0 ? QString() : nome.mid(blank + 1).trimmed();
            const QString endereco = v("PES_ENDBAI") + QStringLiteral(";;") + v("PES_ENDLOG") + QStringLiteral(", ") +
                                     v("PES_ENDNUM") + QLatin1Char(';') + v("PES_ENDMUN") + QLatin1Char(';') +
                                     v("PES_ENDUF") + QLatin1Char(';') + v("PES_ENDCEP") + QLatin1Char(';') +
                                     v("PES_ENDPAISCOD");
            lines << QStringLiteral("BEGIN:VCARD") << QStringLiteral("VERSION:3.0")
                  << QStringLiteral("FN:") + VCardEscape(nome)
                  << QStringLiteral("N:") + VCardEscape(familia) + QLatin1Char(';') + VCardEscape(dado)
                  << QStringLiteral("ORG:") + v("PES_TRABALHOLOCAL") << QStringLiteral("ADR;TYPE=home:") + endereco
                  << QStringLiteral("ADR;TYPE=work:") + endereco << QStringLiteral("EMAIL;TYPE=internet:") + v("PES_EMAIL")
                  << QStringLiteral("TEL;TYPE=voice,work,pref:") + shown("PES_ENDFONE1")
                  << QStringLiteral("TEL;TYPE=fax:") + shown("PES_ENDFAX")
                  << QStringLiteral("TEL;TYPE=home:") + shown("PES_ENDFONE2")
                  << QStringLiteral("TEL;TYPE=cell:") + shown("PES_ENDFONE3") << QStringLiteral("NOTE:") + v("PES_OBS")
                  << QStringLiteral("URL:") + v("PES_SITE");
            const QVariant nascimento = GetValueVariant(QStringLiteral("PES_NASCIMENTO"));
            if (nascimento.isValid() && !nascimento.isNull())
                lines << QStringLiteral("BDAY:") + nascimento.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            lines << QStringLiteral("END:VCARD") << QString();
        }
        QFile file(arquivo);
        const QByteArray bytes = (lines.join(kCRLF) + kCRLF).toUtf8();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
    });
}

// ---------------------------------------------------------------------------------------------
// Receipts

void TCasePessoa::ReciboPessoa()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Pesquise e selecione um cliente ou fornecedor antes!"));
            return;
        }
        PessoaServices().Recibo(*this, QStringLiteral("RELRECIBOPESSOA"));
    });
}

void TCasePessoa::ReciboEmpresa()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Pesquise e selecione um cliente ou fornecedor antes!"));
            return;
        }
        PessoaServices().Recibo(*this, QStringLiteral("RELRECIBOEMPRESA"));
    });
}

// ---------------------------------------------------------------------------------------------
// Owners' statements

void TCasePessoa::ExtratoRendimento(bool detalhado)
{
    traced([&] {
        const QString chave = GetKeyValue();
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum cliente selecionado!"));
            return;
        }
        const QString nome = GetValueStr(QStringLiteral("PES_NOME"));
        int ano = 0;
        if (!DialogInputInteger(QStringLiteral("Ano Base"), QStringLiteral("Informe o ano base para pesquisa"),
                                QDate::currentDate().year(), ano) ||
            ano == 0)
            return;
        auto query = Manager->OpenQuery(
            QStringLiteral("SELECT VDATA, VHISTORICO, VVALOR FROM SP_CONTRATORENDIMENTO (") + DBQuotedStr(chave) +
            QStringLiteral(", ") + QString::number(ano) + QStringLiteral(", ") +
            DBQuotedStr(detalhado ? QStringLiteral("itemSim") : QStringLiteral("itemNao")) + QLatin1Char(')'));

        // The rows as the report prints them: the date, the history and the value in currency.
        using platform::data::TFieldType;
        platform::data::TMemDataset linhas;
        linhas.FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftString, 20);
        linhas.FieldDefs().Add(QStringLiteral("HISTORICO"), TFieldType::ftString, 400);
        linhas.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftString, 40);
        linhas.CreateTable();
        linhas.Open();
        platform::Currency total;
        for (query->First(); !query->Eof(); query->Next()) {
            const platform::Currency valor = query->FieldByName(QStringLiteral("VVALOR")).AsCurrency();
            total += valor;
            linhas.Append();
            const auto& data = query->FieldByName(QStringLiteral("VDATA"));
            linhas.FieldByName(QStringLiteral("DATA"))
                .SetValue(data.IsNull() ? QString() : platform::DateToStr(data.AsDateTime().date()));
            linhas.FieldByName(QStringLiteral("HISTORICO"))
                .SetValue(query->FieldByName(QStringLiteral("VHISTORICO")).AsString());
            linhas.FieldByName(QStringLiteral("VALOR")).SetValue(ReportCurrencyText(valor.toDouble()));
            linhas.Post();
        }
        platform::data::TDataSource source(&linhas);
        TOvReport r;
        r.Title = QStringLiteral("Rendimentos de ") + nome + QStringLiteral(" - Ano Base: ") + QString::number(ano);
        r.DataSource = &source;
        if (!r.CreateReport()) return;
        r.CreateHeader();
        r.SetFont(0x100);
        r.CreateBand(TReportBandKind::btColumnHeader, true, 0);
        r.CreateLineControls({QStringLiteral("Data"), QStringLiteral("Histórico"), QStringLiteral("Valor")},
                             {raLeft, raLeft, raRight}, {12, 73, 15}, 1, {K::rctText, K::rctText, K::rctText});
        r.SetFont(0);
        r.CreateBand(TReportBandKind::btDetail, false, 0);
        r.CreateLineControls({QStringLiteral("DATA"), QStringLiteral("HISTORICO"), QStringLiteral("VALOR")},
                             {raLeft, raLeft, raRight}, {12, 73, 15}, 1, {K::rctField, K::rctField, K::rctField});
        r.SetFont(0x100);
        r.CreateBand(TReportBandKind::btSummary, false, 0);
        r.CreateLineControls({ReportCurrencyText(total.toDouble())}, {raRight}, {100}, 1, {K::rctText});
        PessoaServices().Preview(r, GetValueStr(QStringLiteral("PES_EMAIL")), GetFoneList());
        r.FreeReport();
    });
}

void TCasePessoa::ExtratoRecebeContrato(const QString& tipo)
{
    traced([&] {
        const QString chave = GetKeyValue();
        if (chave.isEmpty()) {
            DialogError(QStringLiteral("Nenhum cliente selecionado!"));
            return;
        }
        const QString nome = GetValueStr(QStringLiteral("PES_NOME"));
        QDateTime inicio, fim;
        if (!DialogInputDateInterval(QStringLiteral("Informe o Período"), inicio, fim)) return;
        const QString procedimento = tipo == QLatin1String("itemCategoria")
                                         ? QStringLiteral("SP_CONTRATOEXTRATO_CATEGORIA")
                                         : QStringLiteral("SP_CONTRATOEXTRATO_CONTRATO");
        auto query = Manager->OpenQuery(QStringLiteral("SELECT VDESCRICAO, VVALOR, VTIPO FROM ") + procedimento +
                                        QStringLiteral(" (") + DBQuotedStr(chave) + QStringLiteral(", ") +
                                        DBQuotedStr(inicio.date().toString(QStringLiteral("MM/dd/yyyy"))) +
                                        QStringLiteral(", ") +
                                        DBQuotedStr(fim.date().toString(QStringLiteral("MM/dd/yyyy"))) +
                                        QLatin1Char(')'));
        TOvReport r;
        r.Title = QStringLiteral("Extrato de Repasses");
        r.SubTitle = nome + QStringLiteral(" - DE ") + platform::DateToStr(inicio.date()) + QStringLiteral(" ATÉ ") +
                     platform::DateToStr(fim.date());
        if (!r.CreateReport()) return;
        r.CreateHeader();
        r.SetFont(0x100);
        r.CreateBand(TReportBandKind::btColumnHeader, true, 0);
        r.CreateLineControls({QStringLiteral("Descrição"), QStringLiteral("Valor")}, {raLeft, raRight}, {80, 20}, 1,
                             {K::rctText, K::rctText});
        constexpr int kMenor = 0x04; // one point below the default size
        constexpr int kNegrito = 0x100;
        for (query->First(); !query->Eof(); query->Next()) {
            const QString tipoLinha = query->FieldByName(QStringLiteral("VTIPO")).AsString();
            const QString descricao = query->FieldByName(QStringLiteral("VDESCRICAO")).AsString();
            const QString valor =
                ReportCurrencyText(query->FieldByName(QStringLiteral("VVALOR")).AsCurrency().toDouble());
            if (tipoLinha == QLatin1String("itemBranco")) {
                r.CreateBand(TReportBandKind::btSummary, false, 20);
                continue;
            }
            int fonte = 0;
            bool comValor = true;
            if (tipoLinha == QLatin1String("itemValor")) fonte = kMenor;
            else if (tipoLinha == QLatin1String("itemSubtotal")) fonte = kMenor | kNegrito;
            else if (tipoLinha == QLatin1String("itemTitulo")) {
                fonte = kMenor | kNegrito;
                comValor = false;
            } else if (tipoLinha == QLatin1String("itemTotal")) fonte = kNegrito;
            r.SetFont(fonte);
            r.CreateBand(TReportBandKind::btSummary, false, 0);
            r.CreateLineControls({descricao, comValor ? valor : QString()}, {raLeft, raRight}, {80, 20}, 1,
                                 {K::rctText, K::rctText});
        }
        PessoaServices().Preview(r, GetValueStr(QStringLiteral("PES_EMAIL")), GetFoneList());
        r.FreeReport();
    });
}

} // namespace ordavo

#include "doda/dfe/base/DODaXmlWriter.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/common/DODaValidador.h"
#include "platform/base/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace doda {

namespace {

const QString kDSig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString kC14N = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
const QDate kDataZero(1899, 12, 30);

bool EhNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The value as text: a null value gives an empty text; numbers use "." as decimal mark.
QString VarToStr(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QString();
    return v.toString();
}

bool VarToFloat(const QVariant& v, double& numero)
{
    if (EhNumero(v) || v.typeId() == QMetaType::Bool) {
        numero = v.toDouble();
        return std::isfinite(numero);
    }
    const QString t = VarToStr(v).trimmed();
    bool ok = false;
    numero = t.toDouble(&ok);
    if (!ok) ok = platform::TryStrToFloat(t, numero);
    return ok && std::isfinite(numero);
}

// Dates travel as QDateTime, QDate, QTime, the Pascal day number or a text; anything else is the
// zero date.
QDateTime VarToDateTime(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(kDataZero, v.toTime());
    default: break;
    }
    if (EhNumero(v)) return platform::PascalToDateTime(v.toDouble());
    const QString t = VarToStr(v).trimmed();
    QDateTime r;
    if (!t.isEmpty() && platform::TryStrToDateTime(t, r)) return r;
    r = QDateTime::fromString(t, Qt::ISODate);
    return r.isValid() ? r : QDateTime(kDataZero, QTime(0, 0));
}

bool DataZero(const QDateTime& dt) { return !dt.date().isValid() || dt.date() == kDataZero; }

bool HoraZero(const QDateTime& dt)
{
    const QTime t = dt.time();
    return !t.isValid() || (t.hour() == 0 && t.minute() == 0 && t.second() == 0);
}

QString PadZeros(const QString& texto, int minimo)
{
    return texto.size() < minimo ? texto.rightJustified(minimo, QLatin1Char('0')) : texto;
}

// "name=value" split as delimited text on "=": a part in double quotes is taken whole, without its
// quotes (a doubled quote inside stands for one); parts after the second are ignored.
QStringList DividirAtributo(const QString& texto)
{
    QStringList partes;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i <= n && partes.size() < 2) {
        QString parte;
        while (i < n && texto[i] == QLatin1Char(' ')) ++i;
        if (i < n && texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        parte += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                parte += texto[i++];
            }
            while (i < n && texto[i] != QLatin1Char('=')) parte += texto[i++];
        } else {
            while (i < n && texto[i] != QLatin1Char('=')) parte += texto[i++];
        }
        partes << parte;
        ++i; // past the "="
    }
    return partes;
}

} // namespace

TDODaXmlWriter::TDODaXmlWriter() : m_documento(std::make_unique<TDODaXmlDocument>())
{
    m_documento->OpcoesGravacao = TDODaXmlSaveOptions{XML_SAVE_NO_DECL, XML_SAVE_NO_EMPTY};
}

TDODaXmlWriter::~TDODaXmlWriter() = default;

TDODaXmlWriterOptions& TDODaXmlWriter::Opcoes()
{
    if (!m_opcoes) m_opcoes = CriarOpcoes();
    if (!m_opcoes) m_opcoes = std::make_unique<TDODaXmlWriterOptions>();
    return *m_opcoes;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::CriarElemento(const QString& nome, const QString& namespaceUri,
                                                            const QString& prefixo)
{
    const QString nomeFinal = Prefixo.isEmpty() ? nome : Prefixo + QLatin1Char(':') + nome;
    return m_documento->CriarElemento(nomeFinal, namespaceUri, prefixo);
}

void TDODaXmlWriter::RegistrarAlerta(const QString& id, const QString& tag, const QString& descricao,
                                     const QString& alerta)
{
    if (alerta.trimmed().isEmpty()) return;
    QString texto = Opcoes().FormatoAlerta;
    texto.replace(QLatin1String("%TAG%"), tag);
    texto.replace(QLatin1String("%ID%"), id);
    texto.replace(QLatin1String("%MSG%"), alerta);
    texto.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
    ListaDeAlertas << texto;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::EscreverCampo(TTipoCampoXml tipo, const QString& idBruto,
                                                            const QString& tagBruta, qint16 minimo, qint16 maximo,
                                                            qint16 ocorrencia, const QVariant& valor,
                                                            const QString& descricao, bool normalizar,
                                                            const QString& atributoBruto)
{
    if (ocorrencia < 0) return nullptr;
    TDODaXmlWriterOptions& opcoes = Opcoes();
    const QString id = idBruto.trimmed();
    const QString tag = tagBruta.trimmed();
    const QString atributo = atributoBruto.trimmed();
    int min = minimo, max = maximo;
    QString conteudo;
    bool vazio = false;

    switch (tipo) {
    case tcxTexto:
        conteudo = VarToStr(valor).trimmed();
        vazio = conteudo.isEmpty();
        break;
    case tcxTextoLivre:
        conteudo = VarToStr(valor);
        vazio = conteudo.isEmpty();
        break;
    case tcxTextoZeros: {
        const QString t = VarToStr(valor).trimmed();
        vazio = t.isEmpty();
        conteudo = PadZeros(t, min);
        break;
    }
    case tcxInteiro:
    case tcxInteiro64: {
        const QString t = VarToStr(valor).trimmed();
        bool ok = false;
        if (tipo == tcxInteiro) {
            const qint32 v = t.toInt(&ok);
            conteudo = ok ? QString::number(v) : QStringLiteral("0");
        } else {
            const qint64 v = t.toLongLong(&ok);
            conteudo = ok ? QString::number(v) : QStringLiteral("0");
        }
        if (!ok && !t.isEmpty()) {
            // A value that is no integer of the type (letters, decimals, too big) is not turned
            // into 0: it is written as it came and the document is marked invalid.
            RegistrarAlerta(id, tag, descricao, QStringLiteral("Conteúdo inválido"));
            conteudo = t;
            break;
        }
        vazio = conteudo == QLatin1String("0") && ocorrencia == 0;
        conteudo = PadZeros(conteudo, min);
        break;
    }
    case tcxNumerico: {
        conteudo = VarToStr(valor).trimmed();
        vazio = conteudo.isEmpty();
        bool soDigitos = !conteudo.isEmpty();
        for (QChar c : conteudo)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) soDigitos = false;
        if (!soDigitos) RegistrarAlerta(id, tag, descricao, QStringLiteral("Conteúdo inválido"));
        break;
    }
    case tcxData:
    case tcxDataHora:
    case tcxDataCompacta:
    case tcxDataBR: {
        const QDateTime dt = VarToDateTime(valor);
        vazio = DataZero(dt);
        const QDate d = dt.date();
        const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
        if (tipo == tcxData) conteudo = d.toString(QStringLiteral("yyyy-MM-dd"));
        else if (tipo == tcxDataHora) conteudo = d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + t.toString(QStringLiteral("HH:mm:ss"));
        else if (tipo == tcxDataCompacta) conteudo = d.toString(QStringLiteral("yyyyMMdd"));
        else conteudo = d.toString(QStringLiteral("dd/MM/yyyy"));
        break;
    }
    case tcxHora:
    case tcxHoraCompacta: {
        const QDateTime dt = VarToDateTime(valor);
        vazio = HoraZero(dt);
        const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
        conteudo = t.toString(tipo == tcxHora ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        break;
    }
    case tcxLogico:
        conteudo = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case tcxDecimal1:
    case tcxDecimal2:
    case tcxDecimal3:
    case tcxDecimal4:
    case tcxDecimal5:
    case tcxDecimal6:
    case tcxDecimal7:
    case tcxDecimal8:
    case tcxDecimal10: {
        const int casas = CasasDecimais(tipo);
        if (!opcoes.SuprimirDecimais) {
            ++min;
            ++max;
        }
        double numero = 0;
        if (!VarToFloat(valor, numero)) numero = 0;
        static const platform::TFormatSettings base = platform::TFormatSettings::Brazilian();
        platform::TFormatSettings fs = base;
        fs.DecimalSeparator = opcoes.DecimalChar;
        fs.ThousandSeparator = QChar();
        conteudo = platform::FormatFloat(QStringLiteral("0.") + QString(casas, QLatin1Char('0')), numero, fs);

        // More decimals in the value than the field allows.
        platform::TFormatSettings ponto = fs;
        ponto.DecimalSeparator = QLatin1Char('.');
        const QString textoValor = EhNumero(valor) ? platform::FloatToStr(numero, ponto) : VarToStr(valor).trimmed();
        qsizetype marca = textoValor.indexOf(QLatin1Char('.'));
        if (marca < 0) marca = textoValor.indexOf(QLatin1Char(','));
        if (marca >= 0) {
            bool ok = false;
            const qint64 excesso = textoValor.mid(marca + 1 + casas, 10).toLongLong(&ok);
            if (ok && excesso > 0)
                RegistrarAlerta(id, tag, descricao,
                                QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(casas));
        }

        if (opcoes.SuprimirDecimais && numero == std::trunc(numero))
            conteudo = QString::number(static_cast<qint64>(std::llround(numero)));
        vazio = numero == 0 && ocorrencia == 0;
        conteudo = PadZeros(conteudo, min);
        break;
    }
    default: // tcxDataHoraCompacta, tcxDataMDA, tcxLogicoAlternativo, tcxDataCompactaBR: not written here
        break;
    }

    QString alerta;
    if (ocorrencia == 1 && vazio && min > 0)
        alerta = QStringLiteral("Nenhum valor informado");
    else if (!conteudo.isEmpty() && conteudo.size() < min)
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (conteudo.size() > max) alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!alerta.isEmpty() && !alerta.contains(QLatin1String("Nenhum valor informado")) && !vazio)
        alerta += QStringLiteral(" [") + VarToStr(valor) + QLatin1Char(']');
    RegistrarAlerta(id, tag, descricao, alerta);

    if (opcoes.SomenteValidar) return nullptr;
    std::unique_ptr<TDODaXmlNode> no;
    if (ocorrencia == 1 && vazio) {
        no = CriarElemento(tag);
    } else if (ocorrencia == 1 || !vazio) {
        no = CriarElemento(tag);
        no->SetConteudo(normalizar ? TratarTexto(opcoes.RetirarEspacos, conteudo, opcoes.RetirarAcentos, true,
                                                 opcoes.QuebraLinha)
                                   : conteudo);
        if (!atributo.isEmpty()) {
            const QStringList partes = DividirAtributo(atributo);
            no->DefinirAtributo(partes.value(0).trimmed(), partes.value(1).trimmed());
        }
    }
    return no;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::EscreverCNPJCPF(const QString& idCNPJ, const QString& idCPF,
                                                              const QString& documento, bool obrigatorio,
                                                              bool preencherZeros)
{
    QString doc = OnlyAlphaNum(documento.trimmed());
    const qint16 ocorrencia = obrigatorio ? 1 : 0;
    std::unique_ptr<TDODaXmlNode> no;
    if (!doc.isEmpty() && doc.size() <= 11) {
        if (preencherZeros && doc.size() != 11) doc = doc.rightJustified(11, QLatin1Char('0'));
        no = EscreverCampo(tcxTexto, idCPF, QStringLiteral("CPF"), 0, 11, ocorrencia, doc);
        if (!ValidarCPF(doc).isEmpty())
            RegistrarAlerta(idCPF, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
    } else {
        if (preencherZeros && (obrigatorio || !doc.isEmpty()) && doc.size() != 14)
            doc = doc.rightJustified(14, QLatin1Char('0'));
        no = EscreverCampo(tcxTexto, idCNPJ, QStringLiteral("CNPJ"), 0, 14, ocorrencia, doc);
        if (!doc.isEmpty() && !ValidarCNPJ(doc).isEmpty())
            RegistrarAlerta(idCNPJ, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"));
    }
    const qsizetype n = doc.size();
    if (n != 0 && n != 11 && n != 14)
        RegistrarAlerta(idCNPJ + QLatin1Char('-') + idCPF, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                        QStringLiteral("Conteúdo inválido"));
    return no;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::EscreverCNPJ(const QString& id, const QString& documento,
                                                           int codigoPais, bool obrigatorio)
{
    if (codigoPais != 1058) return EscreverCampo(tcxTexto, id, QStringLiteral("CNPJ"), 0, 0, 1, QString());
    const QString doc = OnlyCPFCNPJAlphaNum(documento.trimmed());
    auto no = EscreverCampo(tcxTexto, id, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, doc,
                            QStringLiteral("CNPJ(MF)"));
    if (!ValidarCNPJ(doc).isEmpty())
        RegistrarAlerta(id, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), QStringLiteral("Conteúdo inválido"));
    return no;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::CriarNoAssinatura(const TSignature& signature)
{
    auto raiz = m_documento->CriarElemento(QStringLiteral("Signature"), kDSig, QString());
    TDODaXmlNode* signedInfo = raiz->AdicionarFilho(QStringLiteral("SignedInfo"));
    signedInfo->AdicionarFilho(QStringLiteral("CanonicalizationMethod"))->DefinirAtributo(QStringLiteral("Algorithm"), kC14N);
    signedInfo->AdicionarFilho(QStringLiteral("SignatureMethod"))
        ->DefinirAtributo(QStringLiteral("Algorithm"), kDSig + QStringLiteral("rsa-sha1"));
    TDODaXmlNode* reference = signedInfo->AdicionarFilho(QStringLiteral("Reference"));
    reference->DefinirAtributo(QStringLiteral("URI"), signature.URI);
    TDODaXmlNode* transforms = reference->AdicionarFilho(QStringLiteral("Transforms"));
    transforms->AdicionarFilho(QStringLiteral("Transform"))
        ->DefinirAtributo(QStringLiteral("Algorithm"), kDSig + QStringLiteral("enveloped-signature"));
    transforms->AdicionarFilho(QStringLiteral("Transform"))->DefinirAtributo(QStringLiteral("Algorithm"), kC14N);
    reference->AdicionarFilho(QStringLiteral("DigestMethod"))
        ->DefinirAtributo(QStringLiteral("Algorithm"), kDSig + QStringLiteral("sha1"));
    reference->AdicionarFilho(QStringLiteral("DigestValue"))->SetConteudo(signature.DigestValue);
    raiz->AdicionarFilho(QStringLiteral("SignatureValue"))->SetConteudo(signature.SignatureValue);
    raiz->AdicionarFilho(QStringLiteral("KeyInfo"))
        ->AdicionarFilho(QStringLiteral("X509Data"))
        ->AdicionarFilho(QStringLiteral("X509Certificate"))
        ->SetConteudo(signature.X509Certificate);
    return raiz;
}

} // namespace doda

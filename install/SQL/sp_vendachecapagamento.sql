CREATE OR ALTER PROCEDURE SP_VENDACHECAPAGAMENTO (
  PVENDA VARCHAR(36),
  PPAGAMENTO VARCHAR(36),
  PPESSOA VARCHAR(36),
  PFORMA VARCHAR(36),
  PVALOR NUMERIC(18,4))
RETURNS (
  VAUTORIZADO SMALLINT,
  VMENSAGEM VARCHAR(1000))
AS
DECLARE VARIABLE VATIVO SMALLINT;
DECLARE VARIABLE VIDINTERNO VARCHAR(36);
BEGIN
  /* uma linha de pagamento só é aceita numa forma cadastrada e ativa; o crédito do cliente não
     serve ao consumidor não identificado. A venda inteira (PPAGAMENTO vazio) confere cada
     linha já gravada. */
  VAUTORIZADO = 1;
  VMENSAGEM = '';
  IF (COALESCE(PPAGAMENTO, '') = '') THEN
  BEGIN
    FOR SELECT F.FOR_ATIVO, F.FOR_IDINTERNO FROM VENDAFORMA V
          LEFT JOIN FORMAPAGA F ON F.FOR_UUID = V.FOR_UUID
         WHERE V.VEN_UUID = :PVENDA
          INTO :VATIVO, :VIDINTERNO
    DO
    BEGIN
      IF (VATIVO IS NULL OR VATIVO <> 1) THEN
      BEGIN
        VAUTORIZADO = 0;
        VMENSAGEM = 'A venda tem pagamento em uma forma inexistente ou inativa!';
      END
      ELSE IF (VIDINTERNO = 'IDCREDITO' AND COALESCE(PPESSOA, '') IN ('', 'IDDEFAULT')) THEN
      BEGIN
        VAUTORIZADO = 0;
        VMENSAGEM = 'O crédito do cliente não pode ser usado pelo consumidor não identificado!';
      END
    END
    SUSPEND;
    EXIT;
  END
  SELECT FOR_ATIVO, FOR_IDINTERNO FROM FORMAPAGA WHERE FOR_UUID = :PFORMA INTO :VATIVO, :VIDINTERNO;
  IF (VATIVO IS NULL OR VATIVO <> 1) THEN
  BEGIN
    VAUTORIZADO = 0;
    VMENSAGEM = 'A forma de pagamento informada não existe ou está inativa!';
  END
  ELSE IF (VIDINTERNO = 'IDCREDITO' AND COALESCE(PPESSOA, '') IN ('', 'IDDEFAULT')) THEN
  BEGIN
    VAUTORIZADO = 0;
    VMENSAGEM = 'O crédito do cliente não pode ser usado pelo consumidor não identificado!';
  END
  ELSE IF (COALESCE(PVALOR, 0) <= 0) THEN
  BEGIN
    VAUTORIZADO = 0;
    VMENSAGEM = 'O valor do pagamento deve ser maior que zero!';
  END
  SUSPEND;
END

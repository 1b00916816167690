<%@ Language=VBScript %>
<%
' Mails the picks that a web entry form posts to the pool manager, as the block of tagged
' fields that the pool imports, through the JMail component and the mail server below. It sends
' only to the pool manager's addresses written below: the form's own "recipient" field is not
' used, so the script cannot relay mail elsewhere. After sending it leads to the page written
' below, never to one the post names.
Option Explicit
Dim hvSendTo, hvMailServer, hvLandingPage
hvSendTo = "#SendToEmail#"
hvMailServer = "#MailServer#"
hvLandingPage = "#RedirectURL#"

' A posted field.
Function HvField(name)
	HvField = Trim(CStr(Request.Form(name)))
End Function
' A value as the block carries it: no field of its own may start or end inside it. The control
' characters the pool drops when it reads a mail go first (they could join a tag), line breaks
' too unless the field may hold several lines; then the tags and ":END" go, the "=" of every
' code the pool decodes (a typed "=3A" would be read as ":") and every "=" that ends a line (in
' the text a mail reader shows, a reader could join the line to the next, as a soft line break,
' into a tag), again and again, since taking one out can join the text around it into another. A
' line also ends at the separators of lines and paragraphs and at NEL, which a browser sends even
' from a one-line field and a reader or a paste box may show as line breaks, and the blanks
' before its end may be no-break spaces, which a paste box turns into spaces.
Function HvBlockValue(text, lines)
	Dim pattern, codes, lineEnds, before
	Set pattern = New RegExp
	pattern.Global = True
	pattern.IgnoreCase = True
	If lines Then
		pattern.Pattern = "[\x00-\x09\x0B\x0C\x0E-\x1F\x7F]"
	Else
		pattern.Pattern = "[\x00-\x1F\x7F]"
	End If
	text = pattern.Replace(text, "")
	Set codes = New RegExp
	codes.Global = True
	codes.Pattern = "=([0-9A-Fa-f]{2})"
	Set lineEnds = New RegExp
	lineEnds.Global = True
	lineEnds.Pattern = "=([ \u00A0]*[\r\n\u0085\u2028\u2029])"
	pattern.Pattern = ":END|Java(Name|Email|Info[1-5]|Tiebreaker|Data):"
	Do
		before = text
		text = pattern.Replace(codes.Replace(lineEnds.Replace(text, "$1"), "$1"), "")
	Loop While text <> before
	HvBlockValue = text
End Function
Function HvIsAddress(text)
	Dim pattern
	Set pattern = New RegExp
	pattern.Pattern = "^[^\s@,;<>""]+@[^\s@,;<>""]+\.[A-Za-z]{2,}$"
	HvIsAddress = pattern.Test(text)
End Function
' Only a plain address answers the participant: "=" and ":" may stand in one, but a mail reader
' could take them for a code or a field of the block.
Function HvIsReplyAddress(text)
	HvIsReplyAddress = HvIsAddress(text) And InStr(text, "=") = 0 And InStr(text, ":") = 0
End Function
Function HvIsWebAddress(text)
	HvIsWebAddress = (LCase(Left(text, 7)) = "http://" Or LCase(Left(text, 8)) = "https://")
End Function

Dim recipients, address, count, i
recipients = Split(hvSendTo, ",")
count = 0
For i = 0 To UBound(recipients)
	recipients(i) = Trim(recipients(i))
	If HvIsAddress(recipients(i)) Then count = count + 1
Next
If count = 0 Then
	Response.Status = "500 Internal Server Error"
	Response.Write "This entry form has no valid address to send picks to."
	Response.End
End If

Dim picks, picksPattern
picks = Replace(Replace(Replace(HvField("picks"), " ", ""), vbCr, ""), vbLf, "")
Set picksPattern = New RegExp
picksPattern.Pattern = "^-?\d{1,3}(,-?\d{1,3}){66}$"
If Not picksPattern.Test(picks) Then
	Response.Status = "400 Bad Request"
	Response.Write "The bracket did not arrive complete. Please go back and submit it again."
	Response.End
End If

Dim entryName, entryEmail, body, title, subject
entryName = HvBlockValue(HvField("field0"), False)
entryEmail = HvBlockValue(HvField("field1"), False)
body = "JavaName:" & entryName & ":END" & vbCrLf
body = body & "JavaEmail:" & entryEmail & ":END" & vbCrLf
For i = 1 To 5
	body = body & "JavaInfo" & i & ":" & HvBlockValue(HvField("field" & (i + 1)), True) & ":END" & vbCrLf
Next
body = body & "JavaTiebreaker:" & HvBlockValue(HvField("tiebreaker"), False) & ":END" & vbCrLf
body = body & "JavaData:" & picks & ":END" & vbCrLf

title = HvBlockValue(HvField("pool_title"), False)
subject = "Bracket entry"
If title <> "" Then subject = subject & " for " & Left(title, 200)
If entryName <> "" Then subject = subject & ": " & Left(entryName, 200)

Dim message, sent, first
Set message = Server.CreateObject("JMail.Message")
message.Silent = True
message.Charset = "utf-8"
message.ContentTransferEncoding = "quoted-printable"
first = ""
For i = 0 To UBound(recipients)
	If HvIsAddress(recipients(i)) Then
		message.AddRecipient recipients(i)
		If first = "" Then first = recipients(i)
	End If
Next
message.From = first
If HvIsReplyAddress(entryEmail) Then message.ReplyTo = entryEmail
message.Subject = subject
message.Body = body
sent = message.Send(hvMailServer)
Set message = Nothing

If sent And HvIsWebAddress(hvLandingPage) Then
	Response.Redirect hvLandingPage
ElseIf sent Then
	Response.Write "<html><body><p>Thank you. Your picks were sent to the pool manager.</p></body></html>"
Else
	Response.Write "<html><body><p>Your picks could not be sent. Please try again later.</p></body></html>"
End If
%>

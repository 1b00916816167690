<%@ Language=VBScript %>
<%
' Mails the picks that a web entry form posts to the pool manager, as the block of tagged
' fields that the pool imports, through the JMail component and the mail server below. It sends
' only to the pool manager's addresses written below: the form's own "recipient" field is not
' used, so the script cannot relay mail elsewhere.
Option Explicit
Const hvSendTo = "#SendToEmail#"
Const hvMailServer = "#MailServer#"

' A posted field; header values also lose every line break.
Function HvField(name)
	HvField = Trim(CStr(Request.Form(name)))
End Function
Function HvHeaderSafe(text)
	HvHeaderSafe = Replace(Replace(text, vbCr, ""), vbLf, "")
End Function
Function HvBlockValue(text)
	HvBlockValue = Replace(text, ":END", "", 1, -1, vbTextCompare)
End Function
Function HvIsAddress(text)
	Dim pattern
	Set pattern = New RegExp
	pattern.Pattern = "^[^\s@,;<>""]+@[^\s@,;<>""]+\.[A-Za-z]{2,}$"
	HvIsAddress = pattern.Test(text)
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
entryName = HvHeaderSafe(HvField("field0"))
entryEmail = HvHeaderSafe(HvField("field1"))
body = "JavaName:" & HvBlockValue(entryName) & ":END" & vbCrLf
body = body & "JavaEmail:" & HvBlockValue(entryEmail) & ":END" & vbCrLf
For i = 1 To 5
	body = body & "JavaInfo" & i & ":" & HvBlockValue(HvField("field" & (i + 1))) & ":END" & vbCrLf
Next
body = body & "JavaTiebreaker:" & HvBlockValue(HvField("tiebreaker")) & ":END" & vbCrLf
body = body & "JavaData:" & picks & ":END" & vbCrLf

title = HvHeaderSafe(HvField("pool_title"))
subject = "Bracket entry"
If title <> "" Then subject = subject & " for " & title
If entryName <> "" Then subject = subject & ": " & entryName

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
If HvIsAddress(entryEmail) Then message.ReplyTo = entryEmail
message.Subject = subject
message.Body = body
sent = message.Send(hvMailServer)
Set message = Nothing

Dim redirect
redirect = HvHeaderSafe(HvField("redirect"))
If sent And HvIsWebAddress(redirect) Then
	Response.Redirect redirect
ElseIf sent Then
	Response.Write "<html><body><p>Thank you. Your picks were sent to the pool manager.</p></body></html>"
Else
	Response.Write "<html><body><p>Your picks could not be sent. Please try again later.</p></body></html>"
End If
%>

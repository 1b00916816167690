<?php
// Mails the picks that a web entry form posts to the pool manager, as the block of tagged
// fields that the pool imports. It sends only to the pool manager's addresses written below:
// the form's own "recipient" field is not used, so the script cannot relay mail elsewhere.
$hvSendTo = '#SendToEmail#';

// A posted field as text; header values also lose every line break.
function hv_field($name)
{
    return isset($_POST[$name]) && is_string($_POST[$name]) ? trim($_POST[$name]) : '';
}
function hv_header_safe($text)
{
    return str_replace(array("\r", "\n"), '', $text);
}
function hv_block_value($text)
{
    // A value must not end its field early.
    return str_ireplace(':END', '', $text);
}

$hvRecipients = array();
foreach (explode(',', $hvSendTo) as $hvAddress) {
    $hvAddress = trim($hvAddress);
    if (filter_var($hvAddress, FILTER_VALIDATE_EMAIL) !== false)
        $hvRecipients[] = $hvAddress;
}
if (count($hvRecipients) == 0) {
    http_response_code(500);
    echo 'This entry form has no valid address to send picks to.';
    exit;
}

$hvPicks = preg_replace('/\s+/', '', hv_field('picks'));
if (!preg_match('/^-?\d{1,3}(,-?\d{1,3}){66}$/', $hvPicks)) {
    http_response_code(400);
    echo 'The bracket did not arrive complete. Please go back and submit it again.';
    exit;
}

$hvName = hv_header_safe(hv_field('field0'));
$hvEmail = hv_header_safe(hv_field('field1'));
$hvBody = 'JavaName:' . hv_block_value($hvName) . ":END\r\n";
$hvBody .= 'JavaEmail:' . hv_block_value($hvEmail) . ":END\r\n";
for ($hvInfo = 1; $hvInfo <= 5; $hvInfo++)
    $hvBody .= 'JavaInfo' . $hvInfo . ':' . hv_block_value(hv_field('field' . ($hvInfo + 1))) . ":END\r\n";
$hvBody .= 'JavaTiebreaker:' . hv_block_value(hv_field('tiebreaker')) . ":END\r\n";
$hvBody .= 'JavaData:' . $hvPicks . ":END\r\n";

$hvTitle = hv_header_safe(hv_field('pool_title'));
$hvSubject = 'Bracket entry' . ($hvTitle != '' ? ' for ' . $hvTitle : '') . ($hvName != '' ? ': ' . $hvName : '');
$hvHeaders = 'From: ' . $hvRecipients[0] . "\r\n";
if (filter_var($hvEmail, FILTER_VALIDATE_EMAIL) !== false)
    $hvHeaders .= 'Reply-To: ' . $hvEmail . "\r\n";
$hvHeaders .= "MIME-Version: 1.0\r\n";
$hvHeaders .= "Content-Type: text/plain; charset=UTF-8\r\n";
$hvHeaders .= 'Content-Transfer-Encoding: quoted-printable';

$hvSent = mail(implode(', ', $hvRecipients), '=?UTF-8?B?' . base64_encode($hvSubject) . '?=',
               quoted_printable_encode($hvBody), $hvHeaders);

$hvRedirect = hv_header_safe(hv_field('redirect'));
if ($hvSent && preg_match('/^https?:\/\//i', $hvRedirect)) {
    header('Location: ' . $hvRedirect);
    exit;
}
header('Content-Type: text/html; charset=UTF-8');
if ($hvSent)
    echo '<html><body><p>Thank you. Your picks were sent to the pool manager.</p></body></html>';
else
    echo '<html><body><p>Your picks could not be sent. Please try again later.</p></body></html>';
?>
